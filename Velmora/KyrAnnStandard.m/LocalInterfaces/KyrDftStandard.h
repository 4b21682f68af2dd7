// The drafting standard of a drawing: the behaviour of the feature "DrwStandard". One object serves the four
// standard interfaces. It keeps the standard's identity in three feature attributes ("StandardName",
// "ParentName", "Version"), reads parameters by dotted keyword through a per-object cache of value storages
// keyed by node path, and keeps the 63 line thicknesses and the unit and tolerance description tables.
#pragma once
#include <map>
#include <string>
#include <unordered_map>

#include "KyrDftStandardValueStorage.h"
#include "KyrIAnnotationStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDibStandard.h"
#include "KyrIDibStandardContent.h"
#include "KyrIDrwStandard.h"
#include "KyrIStandardValue.h"

// Names and version are read from the feature on each call, while the references, the thicknesses
// and the description maps are filled on first use and then kept.
class KyrDftStandard : public KyrIDftStandard,
                       public KyrIDibStandard,
                       public KyrIDibStandardContent,
                       public KyrIDrwStandard {
    KyrDeclareClass;

public:
    // Callers number thicknesses from 1 to this count, while the table behind them starts at 0.
    static constexpr int ThicknessCount = 63;

    KyrDftStandard();
    ~KyrDftStandard() override;

    // Identity.
    HRESULT GetName(wchar_t** name) override;
    // Frees the buffer of the wide-character overload itself, so the caller has nothing to free.
    HRESULT GetName(KyrUnicodeString& name) override;
    HRESULT GetParentName(wchar_t** name) override;
    HRESULT GetParentName(KyrUnicodeString& name) override;
    HRESULT SetName(const wchar_t* name) override;
    // Takes only the name of a base standard, while SetName takes any text that is not null.
    HRESULT SetParentName(const wchar_t* name) override;
    int GetVersion() override;

    // Parameters by keyword.
    KyrBoolean HasParameter(const char* keyword) override;
    HRESULT GetParameterType(const char* keyword, int* type, int* size = nullptr) override;
    HRESULT GetDibParameterType(const char* keyword, int& type, int* size = nullptr) override;
    HRESULT GetStringParameter(const char* keyword, int index, KyrUnicodeString& value) override;
    HRESULT GetStringListParameter(const char* keyword, KyrUnicodeString* values, int& count) override;
    HRESULT GetRealParameter(const char* keyword, int index, double& value) override;
    HRESULT GetRealListParameter(const char* keyword, double* values, int& count) override;
    HRESULT GetIntegerParameter(const char* keyword, int index, int& value) override;
    HRESULT GetIntegerListParameter(const char* keyword, int* values, int& count) override;
    HRESULT ListDescriptions(const char* type, KyrListValKyrUnicodeString& names) override;
    HRESULT GetDescriptionType(const char* keyword, KyrUnicodeString* type) override;
    HRESULT GetDescriptionAttributes(const char* keyword, KyrListValKyrUnicodeString* attributes) override;
    HRESULT IsParameterLocked(const char* keyword, int& locked) override;
    HRESULT ListParameters(KyrListValKyrUnicodeString& names) override;
    HRESULT GetParameterAsText(const char* keyword, int index, KyrUnicodeString* text) override;
    HRESULT GetParameterValuesAsText(const char* keyword, KyrUnicodeString* texts, int* count = nullptr) override;
    // Needed after a change of name, because thicknesses already loaded were read under the old
    // one.
    HRESULT ResetCache() override;

    // References.
    HRESULT GetStandardValue(KyrIStandardValue** values) override;
    // The caller has to release the reference it gets, here and from GetStandardValue.
    HRESULT GetAnnotationStandard(KyrIAnnotationStandard** standard) override;
    HRESULT NoOpOperation() override;
    HRESULT UnsupportedOperation() override;
    HRESULT GetAnnotationDataFromStd(int identifier, KyrUnicodeString& text, KyrUnicodeChar& character) override;

    // Thicknesses and descriptions.
    HRESULT NearestThicknessIndex(double thickness, int& index) override;
    // On success the caller frees the nodes with std::free and releases the values. With S_FALSE
    // all three are null.
    HRESULT GetThicknessAndLinetypeNodes(KyrIStandardValue** values, char** thicknessNode,
                                         char** linetypeNode) override;
    // Appends to the sequence without clearing it, as ListToleranceDescriptions does.
    HRESULT ListUnitDescriptions(DibStdUnitDescriptionSeq& descriptions) override;
    HRESULT GetUnitDescription(KyrString name, DibStdUnitDescriptionShared& description) override;
    HRESULT ListToleranceDescriptions(DibStdToleranceDescriptionSeq& descriptions) override;
    HRESULT GetToleranceDescription(KyrString name, DibStdToleranceDescriptionShared& description) override;

private:
    // The map owns its storages through plain pointers, so erasing an entry without deleting it
    // would leak.
    typedef std::unordered_map<std::string, KyrDftStandardValueStorage*> ParameterCache;

    // The references and thicknesses are taken once the object serves its feature.
    void EnsureBound();
    std::string ResolveParameterNode(const char* keyword);
    // Fills the storage on success only, and fails on a null keyword.
    HRESULT FindCachedParameter(const char* keyword, KyrDftStandardValueStorage& storage);
    void ClearCache();
    void LoadLineThicknesses();
    void LoadUnitDescriptions();
    void LoadToleranceDescriptions();

    // The standard feature's attributes.
    bool FindTextAttribute(const char* name, KyrUnicodeString& value);
    // The new attribute has no value, so it still counts as missing until it is written.
    bool CreateTextAttribute(const char* name);
    bool WriteTextAttribute(const char* name, const KyrUnicodeString& value);
    bool FindIntegerAttribute(const char* name, int& value);

    // Set by the first EnsureBound that finds the object to be an extension, and not cleared
    // again.
    bool _bound = false;
    // Holds a reference of its own, or null when the drawing offers no such standard.
    KyrIAnnotationStandard* _annotationStandard = nullptr;
    KyrIStandardValue* _standardValues = nullptr;
    // Null only after ClearCache, until ResetCache makes a new map.
    ParameterCache* _cache = nullptr;
    // In the order of the thickness index, with -999 in the entries not loaded.
    double _thicknesses[ThicknessCount];
    // An empty map means not loaded yet. Being ordered, it lists its descriptions by name.
    std::map<std::string, DibStdUnitDescriptionShared> _unitDescriptions;
    std::map<std::string, DibStdToleranceDescriptionShared> _toleranceDescriptions;
};
