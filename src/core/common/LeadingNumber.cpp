/*
 * Reads digits up to the first other character and saturates before int can overflow: 999999999
 * stays exact, one more digit gives the limit.
 */
#include "core/common/LeadingNumber.h"

namespace qm530 {

int leadingNumber(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value >= kLeadingNumberLimit / 10 ? kLeadingNumberLimit : value * 10 + (c - '0');
    }
    return value;
}

} // namespace qm530
