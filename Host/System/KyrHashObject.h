// A hash table of objects: keys and values are untyped pointers (nothing held). It starts with the bucket count
// it is given and doubles it when it holds more entries than buckets, so lookups stay constant in time.
#pragma once
#include <cstddef>
#include <vector>

class KyrHashObject {
public:
    explicit KyrHashObject(int buckets = 101);

    // Puts the value under the key, replacing the value a key already had: 1, 0 for a null key.
    int Insert(const void* key, void* value);
    // The value under the key, null when the key is absent.
    void* Locate(const void* key) const;
    // Whether the key is in the table (1 or 0), its value given.
    int Find(const void* key, void*& value) const;
    // Takes the key out: 1, 0 when it was absent.
    int Remove(const void* key);
    int Size() const { return _size; }
    int GetBucketCount() const { return static_cast<int>(_buckets.size()); }

private:
    struct Entry {
        const void* key;
        void* value;
    };
    size_t Bucket(const void* key, size_t count) const;
    void Grow();

    std::vector<std::vector<Entry>> _buckets;
    int _size = 0;
};
