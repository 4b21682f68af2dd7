#include "KyrHashDico.h"

KyrHashDico::KyrHashDico(int size) {
    if (size > 0) _positions.reserve(static_cast<size_t>(size));
}

int KyrHashDico::Insert(const KyrUnicodeString& key, void* item) {
    if (!item) return 0;
    if (!_positions.emplace(key.ConvertToChar(), _entries.size()).second) return 0;
    _entries.emplace_back(key, item);
    return 1;
}

void* KyrHashDico::Locate(const KyrUnicodeString& key) const {
    auto found = _positions.find(key.ConvertToChar());
    return found == _positions.end() ? nullptr : _entries[found->second].second;
}

int KyrHashDico::Remove(const KyrUnicodeString& key) {
    auto found = _positions.find(key.ConvertToChar());
    if (found == _positions.end()) return 0;
    const size_t removed = found->second;
    _positions.erase(found);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed));
    for (auto& position : _positions)
        if (position.second > removed) --position.second;
    return 1;
}

void KyrHashDico::RemoveAll() {
    _entries.clear();
    _positions.clear();
}

void* KyrHashDico::Get(int position) const {
    if (position < 1 || position > Size()) return nullptr;
    return _entries[static_cast<size_t>(position - 1)].second;
}

KyrUnicodeString KyrHashDico::GetKey(int position) const {
    if (position < 1 || position > Size()) return KyrUnicodeString();
    return _entries[static_cast<size_t>(position - 1)].first;
}
