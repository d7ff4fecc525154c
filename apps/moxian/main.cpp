#include <cstdio>

int main() {
    std::puts("moxian");
    return 0;
}
