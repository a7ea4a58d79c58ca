#include <cstdio>

int main() {
    std::puts("QM530: the core is built; the main window comes with the next step.");
    return 1;
}
