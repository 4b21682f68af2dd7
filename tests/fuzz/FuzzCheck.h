// What a fuzz target checks on every input: a broken property is reported and aborts, which libFuzzer records
// as a crash (with the input) and the corpus replay as a failed test.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#define FUZZ_REQUIRE(condition)                                                                      \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition);   \
            std::abort();                                                                            \
        }                                                                                            \
    } while (0)

// Takes the input apart: fixed-size values first, the rest as bytes.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : _data(data), _size(size) {}

    size_t Remaining() const { return _size - _at; }
    bool Empty() const { return _at == _size; }

    template <typename T>
    T Take() {
        T value{};
        size_t n = sizeof(T) < Remaining() ? sizeof(T) : Remaining();
        if (n) std::memcpy(&value, _data + _at, n);
        _at += n;
        return value;
    }
    // Up to count bytes.
    std::string Bytes(size_t count) {
        size_t n = count < Remaining() ? count : Remaining();
        std::string out(reinterpret_cast<const char*>(_data + _at), n);
        _at += n;
        return out;
    }
    // A length-prefixed piece (one byte of length), so that one input can hold several texts.
    std::string Piece() { return Bytes(Take<uint8_t>()); }
    std::string Rest() { return Bytes(Remaining()); }

private:
    const uint8_t* _data;
    size_t _size;
    size_t _at = 0;
};
