// 128-bit interface identifiers.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

struct KyrIID {
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
typedef KyrIID IID;
typedef KyrIID CLSID;

inline bool operator==(const KyrIID& a, const KyrIID& b) {
    uint64_t a0, a1, b0, b1;
    std::memcpy(&a0, &a, 8);
    std::memcpy(&a1, reinterpret_cast<const char*>(&a) + 8, 8);
    std::memcpy(&b0, &b, 8);
    std::memcpy(&b1, reinterpret_cast<const char*>(&b) + 8, 8);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}
inline bool operator!=(const KyrIID& a, const KyrIID& b) { return !(a == b); }
inline bool operator<(const KyrIID& a, const KyrIID& b) { return std::memcmp(&a, &b, sizeof(KyrIID)) < 0; }

struct KyrIIDHash {
    size_t operator()(const KyrIID& iid) const {
        uint64_t lo, hi;
        std::memcpy(&lo, &iid, 8);
        std::memcpy(&hi, reinterpret_cast<const char*>(&iid) + 8, 8);
        return static_cast<size_t>(lo * 0x9E3779B97F4A7C15ULL ^ hi);
    }
};

// Text form {xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}, used in listings.
std::string KyrIIDToString(const KyrIID& iid);
