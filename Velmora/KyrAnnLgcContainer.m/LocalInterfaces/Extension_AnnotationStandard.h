// KyrIAnnotationStandard on the legacy annotation container ("LgcAnndCont"): the legacy standard of a drawing,
// kept by the legacy drafting library, with a cache of the parameters read by keyword.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "KyrIAnnotationStandard.h"

class Extension_AnnotationStandard : public KyrIAnnotationStandard {
    KyrDeclareClass;

public:
    Extension_AnnotationStandard();
    ~Extension_AnnotationStandard() override;

    void SetStandardName(KyrUnicodeString name) override;
    KyrUnicodeString GetStandardName() override;
    void InitStandard() override;
    void ReloadStandard() override;
    void ResetLegacyContext() override;
    void GetParameter(const KyrLgcStdParameter* record, void* value, int* origin, int mode) override;
    HRESULT SetParameter(const KyrLgcStdParameter* record, const void* value) override;
    void SynchronizeFontMapping() override;
    int CreateLegacyFont(const KyrUnicodeString& fontName, int kind, double valueA, double valueB,
                         char identifier[9], bool flag) override;
    void CollectGarbage() override;
    int GetDescriptionCount(const char* type) override;
    int HasDescription(const char* type, KyrUnicodeString name, int& found) override;
    int GetDescriptionName(const char* type, int index, KyrUnicodeString& name) override;
    int AddDescription(KyrDrwStdDescription* description) override;
    KyrDrwStdDescription* GetDescriptionAt(const char* type, int index) override;
    KyrDrwStdDescription* GetDescription(const char* type, KyrUnicodeString name) override;
    HRESULT GetProjectElementData(KyrvaEntity* entity, double** block281, int* count281, double** block282,
                                  int* count282) override;
    bool IsSameProjectElement(const double* block281, int count281, const double* block282, int count282) override;
    HRESULT CopyProjectElement(const double* block281, int count281, const double* block282, int count282) override;
    HRESULT CopyStandard(KyrIAnnotationStandard* target, KyrBaseUnknown* targetObject) override;
    bool IsFontMappingFlagSet() override;
    void SetFontMappingFlag() override;
    HRESULT Activate() override;

    HRESULT ChangeComponentState(int oldState, int newState, const KyrBaseUnknown* context) override;

private:
    // Makes this container's standard the current one of the legacy library; its element number, or 0.
    int ActivateLegacyContext();
    void EmptyCache();
    // GetParameter once the container's context is the current one.
    void ReadParameter(const KyrLgcStdParameter* record, void* value, int* origin, int mode);
    [[gnu::noinline]] void ReadFromLibrary(const KyrLgcStdParameter* record, void* value, int* origin, int mode,
                                           uint64_t key);

    // SetParameter without the value in the cache: reads it from the library first. Out of line, with the
    // write, so that the usual write (value cached, nothing to write) needs no room for values.
    [[gnu::noinline]] HRESULT ReadThenWrite(const KyrLgcStdParameter* record, const void* value, uint64_t key);
    // Writes the given value put into old (the value read) unless that leaves old as it is.
    [[gnu::noinline]] HRESULT WriteIfChanged(const KyrLgcStdParameter* record, const void* value, uint64_t key,
                                             const unsigned char* old);

    // Keeps the value's bytes followed by the origin byte as the keyword's cached block.
    void Remember(uint64_t key, const unsigned char* bytes, size_t size, unsigned char origin);

    // Keyword -> the value's bytes followed by its origin byte; null once the component reached state 2.
    struct KeywordCache;
    std::unique_ptr<KeywordCache> _cache;
};
