#include "core/port/PortOrder.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <tuple>

namespace qm530 {

namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// "/dev/ttyS10" as ("/dev/ttyS", 10); a path without a trailing number as (path, -1).
std::tuple<std::string_view, long long> stemAndNumber(std::string_view path) {
    std::size_t digits = path.size();
    while (digits > 0 && isDigit(path[digits - 1]))
        --digits;
    // More digits than fit are no port number worth ordering by.
    if (digits == path.size() || path.size() - digits > 9)
        return {path, -1};
    return {path.substr(0, digits), std::stoll(std::string(path.substr(digits)))};
}

} // namespace

void orderPortsForChoice(std::vector<PortCandidate>& ports) {
    std::stable_sort(ports.begin(), ports.end(),
                     [](const PortCandidate& a, const PortCandidate& b) {
                         const auto [stemA, numberA] = stemAndNumber(a.path);
                         const auto [stemB, numberB] = stemAndNumber(b.path);
                         return std::tuple(!a.usb, stemA, numberA, std::string_view(a.path)) <
                                std::tuple(!b.usb, stemB, numberB, std::string_view(b.path));
                     });
}

} // namespace qm530
