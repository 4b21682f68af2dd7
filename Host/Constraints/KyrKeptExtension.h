// An application's extension kept by a constraint-modeler object (a context, a solution, a math): a copy of what
// was given, made with the extension's Copy; the caller keeps and deletes its own object. Copying the holder
// copies the extension kept.
#pragma once
#include <memory>

template <class Extension>
class KyrKeptExtension {
public:
    KyrKeptExtension() = default;
    KyrKeptExtension(const KyrKeptExtension& other) { Keep(other.Get()); }
    KyrKeptExtension& operator=(const KyrKeptExtension& other) {
        if (this != &other) Keep(other.Get());
        return *this;
    }
    KyrKeptExtension(KyrKeptExtension&&) noexcept = default;
    KyrKeptExtension& operator=(KyrKeptExtension&&) noexcept = default;

    // Keeps a copy of the extension (null lets go of the one kept).
    void Keep(const Extension* extension) {
        Extension* copy = nullptr;
        if (extension) extension->Copy(copy);
        _kept.reset(copy);
    }
    // The extension kept, owned by the holder; null when none.
    const Extension* Get() const { return _kept.get(); }

private:
    std::unique_ptr<Extension> _kept;
};
