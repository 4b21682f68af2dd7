// A dictionary of untyped items keyed by name. It holds no reference on its items: whoever fills it releases
// them. It iterates in the order its keys were first inserted.
#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "KyrUnicodeString.h"

class KyrHashDico {
public:
    // The size is the number of buckets a host dictionary starts with; it bounds nothing.
    explicit KyrHashDico(int size = 101);
    KyrHashDico(const KyrHashDico&) = delete;
    KyrHashDico& operator=(const KyrHashDico&) = delete;

    // 1 when inserted; 0, nothing changed, when the key is already there or the item is null.
    int Insert(const KyrUnicodeString& key, void* item);
    // The item of the key; null when there is none.
    void* Locate(const KyrUnicodeString& key) const;
    // 1 when the key was there and is removed, else 0.
    int Remove(const KyrUnicodeString& key);
    void RemoveAll();
    int Size() const { return static_cast<int>(_entries.size()); }
    // The item and the key at a position, 1 to Size in insertion order; null and an empty key outside.
    void* Get(int position) const;
    KyrUnicodeString GetKey(int position) const;

private:
    std::vector<std::pair<KyrUnicodeString, void*>> _entries;
    std::unordered_map<std::string, size_t> _positions;
};
