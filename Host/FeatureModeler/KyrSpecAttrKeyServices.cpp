/*
 * Resolves an attribute key from three words by checking them against the feature catalogue, and
 * counts the requests made for each combination of words. GetKey counts first, then validates, and
 * CountResolutions reads the same map under the same lock.
 */
#include "KyrSpecAttrKeyServices.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "KyrSpecCatalog.h"

namespace {
typedef std::tuple<std::string, std::string, std::string> Words;

std::mutex g_lock;
// Allocated and never deleted, so it remains usable while other static objects are destroyed at
// exit.
std::map<Words, int>& Asked() {
    static auto* asked = new std::map<Words, int>();  // lives to process end
    return *asked;
}

std::string Text(const char* word) {
    return word ? word : "";
}
}  // namespace

KyrISpecAttrKey* KyrSpecAttrKeyServices::GetKey(KyrISpecAttrAccess* access, KyrSpecAttrKeyDescriptor& descriptor) {
    {
        // The block frees the lock before the catalogue is searched, which takes a lock of its
        // own.
        std::lock_guard<std::mutex> guard(g_lock);
        ++Asked()[Words(Text(descriptor.catalogue), Text(descriptor.featureType), Text(descriptor.attribute))];
    }
    if (!access || !descriptor.catalogue || !descriptor.featureType || !descriptor.attribute) return nullptr;
    // A catalogue is named by its word, or by its word and the extension of feature catalogues.
    const std::string word = descriptor.catalogue;
    // "KyrAnnotationModeler" fails as it stands, then matches as "KyrAnnotationModeler.feat".
    const bool known = KyrSpecCatalog::DefinesAttribute(word.c_str(), descriptor.featureType, descriptor.attribute) ||
                       KyrSpecCatalog::DefinesAttribute((word + ".feat").c_str(), descriptor.featureType,
                                                        descriptor.attribute);
    if (!known) return nullptr;
    KyrISpecAttrKey* key = KyrSpecInternKey(descriptor.attribute);
    // The release order lets a thread that reads the key with acquire see what was written before
    // it.
    descriptor.key.store(key, std::memory_order_release);
    return key;
}

int KyrSpecAttrKeyServices::CountResolutions(const char* catalogue, const char* featureType, const char* attribute) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto found = Asked().find(Words(Text(catalogue), Text(featureType), Text(attribute)));
    return found == Asked().end() ? 0 : found->second;
}
