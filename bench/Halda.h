// Heap bytes in use and their high-water mark, counted by the program's own operator new. A
// benchmark program that measures its heap includes this in exactly one of its files.
#pragma once
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace halda {
inline std::atomic<long long> vUzivani{0};
inline std::atomic<long long> spicka{0};

inline void* alokuj(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    const long long nyni = vUzivani += static_cast<long long>(malloc_usable_size(p));
    long long s = spicka.load();
    while (nyni > s && !spicka.compare_exchange_weak(s, nyni)) {
    }
    return p;
}

inline void uvolni(void* p) noexcept
{
    if (!p)
        return;
    vUzivani -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
} // namespace halda

void* operator new(std::size_t n) { return halda::alokuj(n); }
void* operator new[](std::size_t n) { return halda::alokuj(n); }
void operator delete(void* p) noexcept { halda::uvolni(p); }
void operator delete[](void* p) noexcept { halda::uvolni(p); }
void operator delete(void* p, std::size_t) noexcept { halda::uvolni(p); }
void operator delete[](void* p, std::size_t) noexcept { halda::uvolni(p); }
