#include "KyrHashObject.h"

#include <cstdint>

KyrHashObject::KyrHashObject(int buckets) : _buckets(buckets > 0 ? static_cast<size_t>(buckets) : 1) {}

size_t KyrHashObject::Bucket(const void* key, size_t count) const {
    auto bits = reinterpret_cast<std::uintptr_t>(key);
    bits ^= bits >> 17;
    bits *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(bits >> 7) % count;
}

int KyrHashObject::Insert(const void* key, void* value) {
    if (!key) return 0;
    std::vector<Entry>& bucket = _buckets[Bucket(key, _buckets.size())];
    for (Entry& entry : bucket)
        if (entry.key == key) {
            entry.value = value;
            return 1;
        }
    bucket.push_back({key, value});
    if (++_size > GetBucketCount()) Grow();
    return 1;
}

void* KyrHashObject::Locate(const void* key) const {
    void* value = nullptr;
    Find(key, value);
    return value;
}

int KyrHashObject::Find(const void* key, void*& value) const {
    value = nullptr;
    if (!key) return 0;
    for (const Entry& entry : _buckets[Bucket(key, _buckets.size())])
        if (entry.key == key) {
            value = entry.value;
            return 1;
        }
    return 0;
}

int KyrHashObject::Remove(const void* key) {
    if (!key) return 0;
    std::vector<Entry>& bucket = _buckets[Bucket(key, _buckets.size())];
    for (size_t i = 0; i < bucket.size(); ++i)
        if (bucket[i].key == key) {
            bucket[i] = bucket.back();
            bucket.pop_back();
            --_size;
            return 1;
        }
    return 0;
}

void KyrHashObject::Grow() {
    std::vector<std::vector<Entry>> grown(_buckets.size() * 2 + 1);
    for (const std::vector<Entry>& bucket : _buckets)
        for (const Entry& entry : bucket) grown[Bucket(entry.key, grown.size())].push_back(entry);
    _buckets.swap(grown);
}
