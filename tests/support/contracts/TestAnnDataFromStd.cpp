/*
 * Answers each annotation-data query with one fixed status and leaves both strings as the caller
 * passed them, once AttachEmptyAnnotationData has registered the double for "DrwStandard".
 */
#include "TestAnnDataFromStd.h"

#include "KyrDictionary.h"
#include "KyrIDftAnnDataFromStd.h"

namespace {
class EmptyAnnotationData : public KyrIDftAnnDataFromStd {
public:
    HRESULT GetAnnotationData(int, KyrUnicodeString&, KyrUnicodeString&) override { return 0x40201; }
};
}  // namespace

void AttachEmptyAnnotationData() {
    KyrDictionary::AttachFake(
        "DrwStandard", IID_KyrIDftAnnDataFromStd,
        [] { return static_cast<KyrBaseUnknown*>(new EmptyAnnotationData); },
        [](KyrBaseUnknown* object) -> void* { return dynamic_cast<KyrIDftAnnDataFromStd*>(object); }, true);
}
