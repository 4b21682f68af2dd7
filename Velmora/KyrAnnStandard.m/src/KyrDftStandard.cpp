/*
 * Answers name, parameter, thickness and description queries for a drafting standard held as a
 * feature. Names and version come straight from feature attributes, and reading a missing standard
 * name creates it. A parameter query goes through FindCachedParameter, which turns the keyword
 * into a path and looks in the cache before probing a new storage; the public method then checks
 * type and index. EnsureBound has to run before the two references or the thicknesses are used,
 * and does its work once. ResetCache drops the kept parameters and reads the thicknesses again.
 */
#include "KyrDftStandard.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "DibStandardServices.h"
#include "KyrDftStandardServices.h"
#include "KyrDibInstCount.h"
#include "KyrDibStandardToolbox.h"
#include "KyrDrwNumDispDescr.h"
#include "KyrDrwTolerDescr.h"
#include "KyrGetMMThickness.h"
#include "KyrIDftAnnDataFromStd.h"
#include "KyrInternalCheck.h"
#include "KyrIContainer.h"
#include "KyrIDrwAccessContainer.h"
#include "KyrILinkableObject.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"
#include "KyrSysLog.h"
#include "KyrTrace.h"

KyrCheckSource("Velmora\\KyrAnnStandard.m\\src\\KyrDftStandard");

KyrImplementClass(KyrDftStandard, DataExtension, KyrBaseUnknown, DrwStandard);

namespace {
KyrTrace g_annStandard("Ann_Standard", "Drafting standard", 0, "STDERR", 1024);
KyrDibInstCount g_instances("KyrDftStandard");

// The trace format takes an unsigned int, so on a 64-bit platform only the low 32 bits are shown:
// 0x7ff612345678 is traced as 0x12345678.
unsigned AddressOf(const void* object) {
    return static_cast<unsigned>(reinterpret_cast<uintptr_t>(object));
}

// Names are matched whole and with their case. SetParentName refuses a name outside this list, and
// GetParentName makes a standard from it its own parent.
const char* const kBaseStandards[] = {"ISO", "ANSI", "JIS", "ASME", "DIN"};
const char* const kDefaultStandard = "ANSI";
// Lies below the -1.0 limit tested in GetRealParameter, so an entry left at this value is looked
// up as a parameter and not served from the table.
constexpr double kNotLoaded = -999.0;
// The severity bit is clear, so SUCCEEDED holds for this code too. It has to be compared before
// that test, or missing data would pass for a result.
constexpr HRESULT kNoData = 0x40201;

bool IsBaseStandard(const KyrUnicodeString& name) {
    for (const char* base : kBaseStandards)
        if (name.str() == base) return true;
    return false;
}

bool IsIntegerType(int type) {
    return type == KyrDftStdInteger || type == KyrDftStdIntegerList;
}
bool IsStringType(int type) {
    return type == KyrDftStdString || type == KyrDftStdStringList;
}

// The whole text of a number in a printf format; false when it cannot be formatted. "%f" of the largest
// double takes 317 characters.
template <class Number>
bool FormatNumber(const char* format, Number value, KyrUnicodeString& text) {
    char buffer[512];
    // The answer is the length the whole text needs, so 512 or more means the buffer holds a cut
    // text, which is refused. The format has to suit the type of Number: "%f" turns the double 2.5
    // into 2.500000.
    int written = std::snprintf(buffer, sizeof buffer, format, value);
    if (written < 0 || static_cast<size_t>(written) >= sizeof buffer) return false;
    text = buffer;
    return true;
}

// The blank-stripped text of a text field, empty when it is not set.
KyrUnicodeString StrippedText(const KyrDrwSTDValue* field) {
    // Room for 16 characters and a closing zero. The zero filling keeps the text terminated when a
    // field uses all 16.
    char text[17] = {0};
    if (!field) return KyrUnicodeString();
    if (field->GetKind() == KyrDrwSTDValue::CharX16 ? FAILED(field->AsCharX16(text)) : FAILED(field->AsCharX8(text)))
        return KyrUnicodeString();
    return KyrUnicodeString(text).Strip(2, ' ');
}
// An unset field counts as 0, and as 0.0 in RealOf, so a description with missing fields is still
// built.
int IntOf(const KyrDrwSTDValue* field) {
    return field ? field->IntegerOrZero() : 0;
}
double RealOf(const KyrDrwSTDValue* field) {
    return field ? field->RealOrZero() : 0.0;
}
// The field holds a code and not the symbol itself. An unset field looks up code 0.
KyrUnicodeString SymbolOf(const KyrDrwSTDValue* field) {
    KyrUnicodeString text;
    DibStandardServices::GetSymbolFromTable(IntOf(field), text);
    return text;
}
}  // namespace

KyrDftStandard::KyrDftStandard() {
    // The real values have to wait for EnsureBound, which takes the standard values they are read
    // from.
    for (double& thickness : _thicknesses) thickness = kNotLoaded;
    if (KyrDevelopmentStage()) g_instances.Increment();
    g_annStandard.TraPrint("%sKyrDftStandard impl= %#x count=%d\n", KyrDibTraIndent::Shared().Get(), AddressOf(this),
                           g_instances.GetCount());
    _cache = new ParameterCache;
    _cache->reserve(10);
}

KyrDftStandard::~KyrDftStandard() {
    if (KyrDevelopmentStage()) g_instances.Decrement();
    g_annStandard.TraPrint("%s~KyrDftStandard impl= %#x count=%d\n", KyrDibTraIndent::Shared().Get(), AddressOf(this),
                           g_instances.GetCount());
    // The storages and both references are held by plain pointers, the references having been
    // detached from their smart pointers in EnsureBound, so each is given back by hand.
    ClearCache();
    if (_annotationStandard) _annotationStandard->Release();
    if (_standardValues) _standardValues->Release();
}

// ---------------------------------------------------------------------------------------------- identity

HRESULT KyrDftStandard::GetName(wchar_t** name) {
    if (!name) return E_INVALIDARG;
    *name = nullptr;
    KyrUnicodeString answer;
    // A read can write here: without a valued attribute one is created with "ANSI", which is then
    // the answer. When it cannot be created the answer is an empty text, and the call still
    // succeeds.
    if (!FindTextAttribute("StandardName", answer)) {
        answer = KyrUnicodeString();
        if (CreateTextAttribute("StandardName")) {
            WriteTextAttribute("StandardName", kDefaultStandard);
            answer = kDefaultStandard;
        }
    }
    *name = KyrDibStandardToolbox::AllocateWChar(answer);
    return S_OK;
}

HRESULT KyrDftStandard::GetName(KyrUnicodeString& name) {
    wchar_t* wide = nullptr;
    if (!KyrCheckBool(GetName(&wide) == S_OK, "GetName")) {
        // The pointer is null if the call failed before allocating, which std::free accepts, so
        // this path needs no test.
        std::free(wide);
        return E_UNEXPECTED;
    }
    name = KyrUnicodeString(wide);
    std::free(wide);
    return S_OK;
}

HRESULT KyrDftStandard::GetParentName(wchar_t** name) {
    if (!name) return E_INVALIDARG;
    *name = nullptr;
    KyrUnicodeString answer = kDefaultStandard;
    KyrUnicodeString parent;
    if (FindTextAttribute("ParentName", parent)) {
        answer = parent;
    } else if (CreateTextAttribute("ParentName")) {
        // A base standard is its own parent; any other keeps the default and an unvalued attribute.
        KyrUnicodeString standardName;
        // With the name "DIN" and no parent, "DIN" is stored and answered; with "Plant" nothing is
        // stored and "ANSI" is answered. A missing standard name is not created here, unlike in
        // GetName.
        if (FindTextAttribute("StandardName", standardName) && IsBaseStandard(standardName)) {
            WriteTextAttribute("ParentName", standardName);
            answer = standardName;
        }
    }
    *name = KyrDibStandardToolbox::AllocateWChar(answer);
    return S_OK;
}

HRESULT KyrDftStandard::GetParentName(KyrUnicodeString& name) {
    wchar_t* wide = nullptr;
    if (!KyrCheckBool(GetParentName(&wide) == S_OK, "GetParentName")) {
        std::free(wide);
        return E_UNEXPECTED;
    }
    name = KyrUnicodeString(wide);
    std::free(wide);
    return S_OK;
}

HRESULT KyrDftStandard::SetName(const wchar_t* name) {
    if (!name) return E_INVALIDARG;
    KyrUnicodeString current;
    // The attribute is created only when no valued one is found, because WriteTextAttribute
    // refuses an undefined one.
    if (!FindTextAttribute("StandardName", current) && !CreateTextAttribute("StandardName")) return E_FAIL;
    return WriteTextAttribute("StandardName", KyrUnicodeString(name)) ? S_OK : E_FAIL;
}

HRESULT KyrDftStandard::SetParentName(const wchar_t* name) {
    if (!name) return E_INVALIDARG;
    KyrUnicodeString current;
    if (!FindTextAttribute("ParentName", current) && !CreateTextAttribute("ParentName")) return E_FAIL;
    KyrUnicodeString parent(name);
    // The comparison respects case: "ISO" passes, "iso" gives E_FAIL.
    if (!IsBaseStandard(parent)) return E_FAIL;
    return WriteTextAttribute("ParentName", parent) ? S_OK : E_FAIL;
}

int KyrDftStandard::GetVersion() {
    int version = 0;
    // A missing or unvalued version gives 0, which ResolveParameterNode takes for the first
    // layout.
    if (!FindIntegerAttribute("Version", version)) return 0;
    return version;
}

// ---------------------------------------------------------------------------------------------- references

HRESULT KyrDftStandard::GetStandardValue(KyrIStandardValue** values) {
    if (!values) return E_INVALIDARG;
    *values = nullptr;
    EnsureBound();
    if (!_standardValues) return E_FAIL;
    // The added reference is the caller's; the member keeps its own until the destructor.
    _standardValues->AddRef();
    *values = _standardValues;
    return S_OK;
}

HRESULT KyrDftStandard::GetAnnotationStandard(KyrIAnnotationStandard** standard) {
    if (!standard) return E_INVALIDARG;
    *standard = nullptr;
    EnsureBound();
    // E_FAIL covers both an object that is not yet an extension and a drawing whose annotation
    // standard could not be reached.
    if (!_annotationStandard) return E_FAIL;
    _annotationStandard->AddRef();
    *standard = _annotationStandard;
    return S_OK;
}

HRESULT KyrDftStandard::NoOpOperation() {
    return S_OK;
}

HRESULT KyrDftStandard::UnsupportedOperation() {
    return E_NOTIMPL;
}

HRESULT KyrDftStandard::GetAnnotationDataFromStd(int identifier, KyrUnicodeString& text, KyrUnicodeChar& character) {
    KyrIDftAnnDataFromStd_var data(GetImpl());
    if (!KyrCheckPointer(data.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrUnicodeString first, second;
    HRESULT hr = data->GetAnnotationData(identifier, first, second);
    if (hr == kNoData) return E_FAIL;
    if (SUCCEEDED(hr)) {
        // Text and character are written on success only, so otherwise the caller's values stay.
        text = first;
        std::u16string chars = second.ConvertToUCS2();
        // Only the first UTF-16 unit of the second text is handed out. An empty text gives 0,
        // since there is no first element to read.
        character = chars.empty() ? KyrUnicodeChar(0) : chars[0];
    }
    return hr;
}

// ---------------------------------------------------------------------------------------------- parameters

std::string KyrDftStandard::ResolveParameterNode(const char* keyword) {
    std::string path = keyword;
    // Standards of the first layout keep some dimension parameters under older paths. The keyword's node is
    // looked at before the standard's version is read: most keywords are not under the dimension node, and a
    // keyword without a separator is under no node at all.
    if (path.empty() || !std::strstr(keyword, KyrDftStdNodeSeparator)) return path;
    KyrString father = KyrDftStandardServices::GetFatherNode(keyword);
    // Version 0 includes a standard without a version attribute. A keyword under another node, or
    // in a standard of a later version, keeps its own path.
    if (father.str() == KyrDftStdPersistence::KyrDftStdNodeDimension && GetVersion() == 0) {
        KyrString single = KyrDftStandardServices::GetAttributeSingleName(keyword);
        if (single != father) {
            KyrString mapped = KyrDftStandardServices::GetParamFromKeyword(single);
            // An empty answer means the name has no older path, and then the keyword is used as it
            // came.
            if (mapped.GetLengthInChar() > 0) path = mapped.str();
        }
    }
    return path;
}

HRESULT KyrDftStandard::FindCachedParameter(const char* keyword, KyrDftStandardValueStorage& storage) {
    KyrIDftStandard_var standard(static_cast<KyrIDftStandard*>(this));
    if (!standard) return E_FAIL;
    EnsureBound();
    if (!KyrCheckPointer(_cache, "parameter cache")) return E_FAIL;
    if (!keyword) return E_FAIL;
    // The cache is keyed by the resolved path, so a keyword and the older path it is mapped to
    // share one entry.
    std::string key = ResolveParameterNode(keyword);
    // Only a path that passed the input check is ever kept, so a kept one is answered before a storage is made.
    auto hit = _cache->find(key);
    if (hit != _cache->end()) {
        // The caller's storage is overwritten with the kept one, which stays in the map and is
        // still owned by it.
        storage = *hit->second;
        return S_OK;
    }
    // A parameter not found is not kept: the probe lives on the stack, only a found one is copied to the heap.
    KyrDftStandardValueStorage probe(standard, key.c_str());
    if (!probe.IsParameterInputOK() && !key.empty()) return E_FAIL;
    // A failed lookup leaves no trace in the cache, so a parameter created later is found by the
    // next call without a ResetCache.
    if (!probe.FindParameter()) return E_FAIL;
    (*_cache)[key] = new KyrDftStandardValueStorage(probe);
    storage = probe;
    return S_OK;
}

// Deletes the map along with its storages and leaves the pointer null. Code that goes on using the
// object has to make a new map, or FindCachedParameter fails. A second call does nothing.
void KyrDftStandard::ClearCache() {
    if (!_cache) return;
    for (auto& entry : *_cache) delete entry.second;
    delete _cache;
    _cache = nullptr;
}

HRESULT KyrDftStandard::ResetCache() {
    ClearCache();
    _cache = new ParameterCache;
    _cache->reserve(10);
    // The table is not part of the cache map and has to be read again separately. The unit and
    // tolerance maps are left as they are.
    LoadLineThicknesses();
    return S_OK;
}

KyrBoolean KyrDftStandard::HasParameter(const char* keyword) {
    int type = 0;
    // GetParameterType also fails for type 0, so a parameter that is found but has no type counts
    // as absent.
    return SUCCEEDED(GetParameterType(keyword, &type)) ? TRUE : FALSE;
}

HRESULT KyrDftStandard::GetParameterType(const char* keyword, int* type, int* size) {
    if (!type) return E_INVALIDARG;
    *type = 0;
    if (size) *size = 0;
    // A blank storage made only to be filled. The other readers use the same pattern, and each
    // must test the result before asking it for anything.
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    *type = storage.GetType();
    if (size) *size = storage.GetSize();
    // Type 0 stands for no type, so a storage found with it is reported as a failure although the
    // size has already been handed out.
    return *type != 0 ? S_OK : E_FAIL;
}

HRESULT KyrDftStandard::GetDibParameterType(const char* keyword, int& type, int* size) {
    int code = 0;
    HRESULT hr = GetParameterType(keyword, &code, size);
    // On failure the code is the 0 set by GetParameterType, so the caller does not keep an old
    // type.
    type = code;
    return hr;
}

HRESULT KyrDftStandard::GetIntegerParameter(const char* keyword, int index, int& value) {
    value = 0;
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    // Indices start at 1, and both bounds are tested before the storage is read: with a maximum of
    // 3, the indices 0 and 4 are refused. A single integer and an integer list are both read this
    // way.
    if (!IsIntegerType(storage.GetType()) || index < 1 || index > storage.GetMaxIndex()) return E_FAIL;
    return storage.GetValue(index, value);
}

HRESULT KyrDftStandard::GetRealParameter(const char* keyword, int index, double& value) {
    value = 0.0;
    // FindCachedParameter binds too, but only after the table has been tested. Without this call
    // the first thickness query would meet nothing but unloaded entries.
    EnsureBound();
    // The thicknesses of the standard are served from the table read at load.
    if (keyword && std::strcmp(keyword, KyrDftStdNodeThickness) == 0 && index >= 1 && index <= ThicknessCount &&
        _thicknesses[index - 1] > -1.0) {
        // Index 63 reads entry 62. Index 64, another spelling of the path or an entry not loaded
        // goes on to the parameter lookup below.
        value = _thicknesses[index - 1];
        return S_OK;
    }
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    if (storage.GetType() != KyrDftStdReal || index < 1 || index > storage.GetMaxIndex()) return E_FAIL;
    return storage.GetValue(index, value);
}

HRESULT KyrDftStandard::GetStringParameter(const char* keyword, int index, KyrUnicodeString& value) {
    // Left in place when the lookup, type or index fails, so a caller that ignores the result sees
    // this marker and not an old value.
    value = "XXX";
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    if (!IsStringType(storage.GetType()) || index < 1 || index > storage.GetMaxIndex()) return E_FAIL;
    return storage.GetValue(index, value);
}

HRESULT KyrDftStandard::GetIntegerListParameter(const char* keyword, int* values, int& count) {
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    // Up to this point nothing has been written, so after a refusal the array and count are as the
    // caller left them.
    if (!IsIntegerType(storage.GetType())) return E_FAIL;
    return storage.GetValue(values, count);
}

HRESULT KyrDftStandard::GetRealListParameter(const char* keyword, double* values, int& count) {
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    // Reals have a single type code for one value and for a list, where integers and strings have
    // two.
    if (storage.GetType() != KyrDftStdReal) return E_FAIL;
    return storage.GetValue(values, count);
}

HRESULT KyrDftStandard::GetStringListParameter(const char* keyword, KyrUnicodeString* values, int& count) {
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    if (!IsStringType(storage.GetType())) return E_FAIL;
    return storage.GetValue(values, count);
}

HRESULT KyrDftStandard::GetDescriptionType(const char* keyword, KyrUnicodeString* type) {
    if (!type) return E_INVALIDARG;
    *type = KyrUnicodeString();
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    if (storage.GetType() != KyrDftStdDescription) return E_FAIL;
    return storage.GetDescriptionType(*type);
}

HRESULT KyrDftStandard::GetDescriptionAttributes(const char* keyword, KyrListValKyrUnicodeString* attributes) {
    if (!attributes) return E_INVALIDARG;
    // Emptied before the lookup, so an unknown keyword or one that is no description leaves no
    // names from an earlier call.
    attributes->RemoveAll();
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    if (storage.GetType() != KyrDftStdDescription) return E_FAIL;
    return storage.GetDescriptionAttributes(*attributes);
}

HRESULT KyrDftStandard::IsParameterLocked(const char* keyword, int& locked) {
    // A parameter that is not found reports 0 along with the failure.
    locked = 0;
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    return storage.IsLocked(locked);
}

HRESULT KyrDftStandard::GetParameterAsText(const char* keyword, int index, KyrUnicodeString* text) {
    if (!text) return E_INVALIDARG;
    KyrDftStandardValueStorage storage(nullptr, nullptr);
    if (FAILED(FindCachedParameter(keyword, storage))) return E_FAIL;
    int bound = storage.GetSize();
    // An attribute of a description may be read up to the size of its description.
    KyrString father = KyrDftStandardServices::GetFatherNode(keyword);
    // If an attribute has size 1 and its description size 4, index 3 is accepted here although the
    // attribute's own size would refuse it. A parameter without a father node keeps its own size
    // as the limit. The description is looked up afresh and not through the cache.
    if (father.GetLengthInChar() > 0) {
        KyrDftStandardValueStorage description(static_cast<KyrIDftStandard*>(this), father);
        if (description.FindParameter() && description.GetType() == KyrDftStdDescription && description.GetSize() > 0)
            bound = description.GetSize();
    }
    if (index < 1 || index > bound) return E_FAIL;
    return storage.GetValueAsUnicodeString(index, *text);
}

HRESULT KyrDftStandard::GetParameterValuesAsText(const char* keyword, KyrUnicodeString* texts, int* count) {
    // The array has to hold as many texts as the size given by GetParameterType. Its length is not
    // passed in, so it cannot be checked here.
    if (!texts) return E_INVALIDARG;
    if (count) *count = 0;
    KyrIDrwStandard_var standard(GetImpl());
    if (!standard) return E_FAIL;
    int type = 0, size = 0;
    if (FAILED(standard->GetParameterType(keyword, &type, &size))) return E_FAIL;
    // A known type without values is a good answer: an integer list of size 0 gives S_OK, count 0
    // and untouched texts. Other types fail. Leaving here also keeps the list reads from getting
    // an array of no elements.
    if (size < 1) return IsIntegerType(type) || type == KyrDftStdReal || (type >= 5 && type <= 7) ? S_OK : E_FAIL;
    HRESULT hr = S_OK;
    // Goes in as the room available and may come back changed. The loops stop at the smaller of
    // the two, which is also the count reported: size 5 with 3 read gives three texts and count 3.
    int read = size;
    if (IsIntegerType(type)) {
        std::vector<int> values(static_cast<size_t>(size));
        if (FAILED(standard->GetIntegerListParameter(keyword, values.data(), read))) return E_FAIL;
        // A number that cannot be formatted turns the result into E_FAIL but does not stop the
        // others, and the count is still set.
        for (int i = 0; i < read && i < size; ++i)
            if (!FormatNumber("%d", values[static_cast<size_t>(i)], texts[i])) hr = E_FAIL;
    } else if (type == KyrDftStdReal) {
        std::vector<double> values(static_cast<size_t>(size));
        if (FAILED(standard->GetRealListParameter(keyword, values.data(), read))) return E_FAIL;
        for (int i = 0; i < read && i < size; ++i)
            if (!FormatNumber("%f", values[static_cast<size_t>(i)], texts[i])) hr = E_FAIL;
    } else if (type >= KyrDftStdChar && type <= KyrDftStdStringList) {
        // This branch takes each type code from KyrDftStdChar to KyrDftStdStringList, so a new
        // code placed between them would be read as a string list.
        std::vector<KyrUnicodeString> values(static_cast<size_t>(size));
        if (type == KyrDftStdChar) {
            // The list read refuses single characters: they are read from the storage itself.
            KyrDftStandardValueStorage storage(nullptr, nullptr);
            if (FAILED(FindCachedParameter(keyword, storage)) || FAILED(storage.GetValue(values.data(), read)))
                return E_FAIL;
        } else if (FAILED(standard->GetStringListParameter(keyword, values.data(), read))) {
            return E_FAIL;
        }
        for (int i = 0; i < read && i < size; ++i) texts[i] = values[static_cast<size_t>(i)];
    } else {
        return E_FAIL;
    }
    if (count) *count = read < size ? read : size;
    return hr;
}

HRESULT KyrDftStandard::ListDescriptions(const char* type, KyrListValKyrUnicodeString& names) {
    KyrIDftStandard_var standard(GetImpl());
    if (!standard) return E_FAIL;
    // No single parameter is meant, so the storage gets no path and the cache is not involved.
    KyrDftStandardValueStorage storage(standard, nullptr);
    return storage.ListDescriptions(type, names);
}

HRESULT KyrDftStandard::ListParameters(KyrListValKyrUnicodeString& names) {
    KyrIDftStandard_var standard(GetImpl());
    if (!standard) return E_FAIL;
    KyrDftStandardValueStorage storage(standard, nullptr);
    storage.ListParametersExtName(names);
    return S_OK;
}

// ---------------------------------------------------------------------------------------------- thicknesses

void KyrDftStandard::LoadLineThicknesses() {
    // Marked unloaded first, so that a failing GetName does not leave the thicknesses of an
    // earlier load in place.
    for (double& thickness : _thicknesses) thickness = kNotLoaded;
    KyrUnicodeString name;
    {
        wchar_t* wide = nullptr;
        // GetName creates a missing name attribute, so loading the thicknesses, and with it the
        // first binding, can write to the feature.
        if (FAILED(GetName(&wide))) return;
        name = KyrUnicodeString(wide);
        std::free(wide);
    }
    // The prefix is derived from the standard's name, so the path is right only for the name the
    // standard has at this moment.
    std::string path = KyrDftStandardValueStorage::GetPrefixFromStandard(name.ConvertToChar()).str() +
                       KyrDftStdNodeSeparator + KyrDftStdNodeThickness;
    // The first value decides for the whole table. When it can be read, the other 62 are asked of
    // the document as well; when it cannot, all 63 come from KyrGetMMThickness, so the two sources
    // are not mixed.
    if (_standardValues && SUCCEEDED(_standardValues->GetValue(path.c_str(), 1, _thicknesses[0]))) {
        for (int i = 2; i <= ThicknessCount; ++i) _standardValues->GetValue(path.c_str(), i, _thicknesses[i - 1]);
        return;
    }
    for (int i = 1; i <= ThicknessCount; ++i) _thicknesses[i - 1] = KyrGetMMThickness(i, 0);
}

HRESULT KyrDftStandard::NearestThicknessIndex(double thickness, int& index) {
    if (thickness < 0.0) return E_INVALIDARG;
    EnsureBound();
    index = 0;
    double best = static_cast<double>(1e25f);
    for (int i = 1; i <= ThicknessCount; ++i) {
        double distance = std::fabs(thickness - _thicknesses[i - 1]);
        // The strict comparison keeps the lowest index on a tie: 0.375 lies equally far from 0.25
        // at index 4 and 0.5 at index 6, and gives 4. The index stays 0 when no distance is below
        // the start value, as for a NaN.
        if (best > distance) {
            best = distance;
            index = i;
        }
    }
    return S_OK;
}

HRESULT KyrDftStandard::GetThicknessAndLinetypeNodes(KyrIStandardValue** values, char** thicknessNode,
                                                     char** linetypeNode) {
    if (!KyrCheckPointer(values && thicknessNode && linetypeNode, KYR_CHECK_NULL_HANDLER)) {
        // The outputs that were given are cleared even when another one is missing, so the caller
        // cannot free or release an old pointer.
        if (values) *values = nullptr;
        if (thicknessNode) *thicknessNode = nullptr;
        if (linetypeNode) *linetypeNode = nullptr;
        return E_INVALIDARG;
    }
    *values = nullptr;
    *thicknessNode = nullptr;
    *linetypeNode = nullptr;
    KyrIDftStandard_var standard(GetImpl());
    if (!KyrCheckPointer(standard.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    KyrDftStandardValueStorage thickness(standard, KyrDftStdNodeThickness);
    if (thickness.FindParameter()) {
        KyrString father = KyrDftStandardServices::GetFatherNode(thickness.GetPath());
        // A path without a father leaves the node null, which counts as not found in the final
        // test.
        if (father.GetLengthInChar() > 0) *thicknessNode = KyrDibStandardToolbox::AllocateChar(father);
        thickness.GetImplementationStandard(*values);
    }
    KyrDftStandardValueStorage linetypes(standard, KyrDftStdNodeLinetypes);
    if (linetypes.FindParameter()) {
        KyrString father = KyrDftStandardServices::GetFatherNode(linetypes.GetPath());
        if (father.GetLengthInChar() > 0) *linetypeNode = KyrDibStandardToolbox::AllocateChar(father);
        if (!*values) thickness.GetImplementationStandard(*values);
    }
    // One of the two nodes is enough, provided a standard came with it. Otherwise whatever was
    // allocated or referenced is given back and cleared, so S_FALSE hands out nothing to free.
    if ((*thicknessNode || *linetypeNode) && *values) return S_OK;
    std::free(*thicknessNode);
    std::free(*linetypeNode);
    if (*values) (*values)->Release();
    *values = nullptr;
    *thicknessNode = nullptr;
    *linetypeNode = nullptr;
    return S_FALSE;
}

// ---------------------------------------------------------------------------------------------- descriptions

void KyrDftStandard::LoadUnitDescriptions() {
    EnsureBound();
    // The map then stays empty, and the next query tries to load again.
    if (!_annotationStandard) return;
    int count = _annotationStandard->GetDescriptionCount("NUMERICAL_DISPLAY");
    // Descriptions are numbered from 1. Each one that is not null carries a reference, released at
    // the end of the turn even if its type was not the expected one.
    for (int i = 1; i <= count; ++i) {
        KyrDrwStdDescription* description = _annotationStandard->GetDescriptionAt("NUMERICAL_DISPLAY", i);
        if (!description) continue;
        if (dynamic_cast<KyrDrwNumDispDescr*>(description)) {
            KyrDrwStdDescription& d = *description;
            KyrUnicodeString name = StrippedText(d.GetField("NDName"));
            // The constructor takes its values by position, and many neighbours share a type, so
            // two swapped fields would compile unnoticed. The order has to follow the
            // constructor's.
            auto unit = std::make_shared<const DibStdUnitDescription>(
                name, IntOf(d.GetField("NDType")), IntOf(d.GetField("NDUnit")), RealOf(d.GetField("NDGlobFact")),
                IntOf(d.GetField("NDNulFac_1")), IntOf(d.GetField("NDNulFac_2")), IntOf(d.GetField("NDExise")),
                SymbolOf(d.GetField("NDSep1000")), RealOf(d.GetField("NDFact_1")), RealOf(d.GetField("NDFact_2")),
                RealOf(d.GetField("NDFact_3")), RealOf(d.GetField("NDValPos_1")), RealOf(d.GetField("NDValPos_2")),
                RealOf(d.GetField("NDValPos_3")), StrippedText(d.GetField("NDSepar_1")),
                StrippedText(d.GetField("NDSepar_2")), StrippedText(d.GetField("NDSepar_3")),
                RealOf(d.GetField("NDSepScl_1")), RealOf(d.GetField("NDSepScl_2")), RealOf(d.GetField("NDSepScl_3")),
                RealOf(d.GetField("NDSepPos_1")), RealOf(d.GetField("NDSepPos_2")), RealOf(d.GetField("NDSepPos_3")),
                RealOf(d.GetField("NDRestX")), RealOf(d.GetField("NDRestY")), IntOf(d.GetField("NDFinZer")),
                SymbolOf(d.GetField("NDSepNum")), IntOf(d.GetField("NDTypFrac")), IntOf(d.GetField("NDSepDen")),
                RealOf(d.GetField("NDOperY")), IntOf(d.GetField("NDNulOther")), RealOf(d.GetField("NDResScl")),
                IntOf(d.GetField("NDFact")));
            // The key is the stripped name, which is why GetUnitDescription strips its argument as
            // well. A second description of the same name replaces the first.
            _unitDescriptions[name.str()] = unit;
        }
        description->Release();
    }
}

void KyrDftStandard::LoadToleranceDescriptions() {
    EnsureBound();
    // Loading ends before the built-in tolerances are added, so without an annotation standard the
    // map stays empty.
    if (!_annotationStandard) return;
    int count = _annotationStandard->GetDescriptionCount("TOLERANCE");
    for (int i = 1; i <= count; ++i) {
        KyrDrwStdDescription* description = _annotationStandard->GetDescriptionAt("TOLERANCE", i);
        if (!description) continue;
        if (dynamic_cast<KyrDrwTolerDescr*>(description)) {
            KyrDrwStdDescription& d = *description;
            KyrUnicodeString name = StrippedText(d.GetField("TolName"));
            // The shared description takes the outer offsets x first.
            auto tolerance = std::make_shared<const DibStdToleranceDescription>(
                name, IntOf(d.GetField("TolType")), IntOf(d.GetField("TolSepar_1")), IntOf(d.GetField("TolSepar_2")),
                RealOf(d.GetField("TolSymbolH")), IntOf(d.GetField("TolSepTo_1")), IntOf(d.GetField("TolSepTo_2")),
                IntOf(d.GetField("TolSepTo_3")), IntOf(d.GetField("TolTrailing")), IntOf(d.GetField("TolFractLine")),
                IntOf(d.GetField("TolPtOnValue")), IntOf(d.GetField("TolAnchorPt")), RealOf(d.GetField("TolIntX")),
                RealOf(d.GetField("TolIntY")), RealOf(d.GetField("TolExtX")), RealOf(d.GetField("TolExtY")),
                IntOf(d.GetField("TolMergeSame")), IntOf(d.GetField("TolShowNull")), RealOf(d.GetField("TolScale")),
                RealOf(d.GetField("TolDispFact")));
            // A caller holding a description keeps it through the shared pointer, even when its
            // entry is replaced here or below.
            _toleranceDescriptions[name.str()] = tolerance;
        }
        description->Release();
    }
    // The two built-in tolerances replace any loaded one of the same name.
    _toleranceDescriptions["MTL_A1N2"] = std::make_shared<const DibStdToleranceDescription>(
        "MTL_A1N2", 8, 3, 4, 1.0, 0, 0, 0, 2, 1, 9, 3, 0.0, 0.6, 0.6, 0.0, 1, 2, 0.7, 1.0);
    // Takes the same values as MTL_A1N2 except for the scale, which is 1.0 and not 0.7.
    _toleranceDescriptions["ISOCOMB"] = std::make_shared<const DibStdToleranceDescription>(
        "ISOCOMB", 8, 3, 4, 1.0, 0, 0, 0, 2, 1, 9, 3, 0.0, 0.6, 0.6, 0.0, 1, 2, 1.0, 1.0);
}

HRESULT KyrDftStandard::ListUnitDescriptions(DibStdUnitDescriptionSeq& descriptions) {
    // An empty map is the only sign of not being loaded, so a standard without unit descriptions
    // is searched on each call, while a filled map is not read again.
    if (_unitDescriptions.empty()) LoadUnitDescriptions();
    for (auto& entry : _unitDescriptions) descriptions.push_back(entry.second);
    return S_OK;
}

HRESULT KyrDftStandard::GetUnitDescription(KyrString name, DibStdUnitDescriptionShared& description) {
    std::string key = KyrUnicodeString(name).Strip(2, ' ').str();
    if (_unitDescriptions.empty()) LoadUnitDescriptions();
    auto found = _unitDescriptions.find(key);
    // The description is left untouched for an unknown name. SUCCEEDED also holds for S_FALSE, so
    // a caller has to compare with S_OK.
    if (found == _unitDescriptions.end()) return S_FALSE;
    description = found->second;
    return S_OK;
}

HRESULT KyrDftStandard::ListToleranceDescriptions(DibStdToleranceDescriptionSeq& descriptions) {
    if (_toleranceDescriptions.empty()) LoadToleranceDescriptions();
    for (auto& entry : _toleranceDescriptions) descriptions.push_back(entry.second);
    return S_OK;
}

HRESULT KyrDftStandard::GetToleranceDescription(KyrString name, DibStdToleranceDescriptionShared& description) {
    if (_toleranceDescriptions.empty()) LoadToleranceDescriptions();
    auto found = _toleranceDescriptions.find(name.str());
    // An unknown name falls back to TOL_NUM2, and without that to a default description. The
    // caller therefore gets S_OK and a usable pointer in each case, and cannot tell from the
    // result that the name was unknown.
    if (found == _toleranceDescriptions.end()) found = _toleranceDescriptions.find("TOL_NUM2");
    description =
        found != _toleranceDescriptions.end() ? found->second : std::make_shared<const DibStdToleranceDescription>();
    return S_OK;
}

// ---------------------------------------------------------------------------------------------- feature

void KyrDftStandard::EnsureBound() {
    // An object that is not yet an extension is not marked as bound, so a later call tries again.
    if (_bound || !IsExtension()) return;
    // Set before the lookups, so they run once even when the container or document is missing, and
    // a nested call cannot start them again.
    _bound = true;
    // The annotation standard of the drawing's legacy annotation container, and the standard values of the
    // document; either may be missing.
    KyrISpecObject_var feature(GetImpl());
    KyrBaseUnknown_var container;
    if (feature) container = KyrAdopt(feature->GetFeatContainer());
    if (container) {
        KyrIDrwAccessContainer_var access(container.get());
        void* lgc = nullptr;
        if (access && SUCCEEDED(access->GetLgcContainer(IID_KyrIContainer, &lgc)) && lgc) {
            // The container arrives as a raw pointer with a reference. Adopting it releases that
            // reference at the end of the block, after the standard has been asked for.
            KyrIContainer_var annotationContainer = KyrAdopt(static_cast<KyrIContainer*>(lgc));
            KyrIAnnotationStandard_var standard(annotationContainer.get());
            // The reference passes to the member and is released in the destructor. Without Detach
            // it would be dropped at the end of this block.
            _annotationStandard = standard.Detach();
        }
        KyrILinkableObject_var linkable(container.get());
        KyrBaseUnknown_var document;
        if (linkable) document = KyrAdopt(linkable->GetDocument());
        if (document) {
            KyrIStandardValue_var values(document.get());
            _standardValues = values.Detach();
        }
    }
    // Has to follow the lookups, because it reads from the standard values. Run earlier, it would
    // fill the table from KyrGetMMThickness although the document has its own.
    LoadLineThicknesses();
}

bool KyrDftStandard::FindTextAttribute(const char* name, KyrUnicodeString& value) {
    KyrISpecObject_var feature(GetImpl());
    // The attribute helpers require a feature behind the object; its absence ends in a fatal error
    // and not in a plain false.
    if (!feature) KyrFatalError("instance != NULL_var", __FILE__, __LINE__);
    // An attribute without value counts as missing.
    KyrISpecAttribute_var attribute = KyrAdopt(feature->GetAttribute(name));
    if (!attribute || attribute->GetListSize() == 0) return false;
    value = attribute->GetString();
    return true;
}

bool KyrDftStandard::CreateTextAttribute(const char* name) {
    KyrISpecObject_var feature(GetImpl());
    if (!feature) KyrFatalError("instance != NULL_var", __FILE__, __LINE__);
    KyrISpecAttribute_var attribute = KyrAdopt(feature->AddAttribute(name, KyrSpecKindString));
    return attribute != nullptr;
}

bool KyrDftStandard::WriteTextAttribute(const char* name, const KyrUnicodeString& value) {
    KyrISpecAttrAccess_var access(GetImpl());
    if (!access) KyrFatalError("instance != NULL_var", __FILE__, __LINE__);
    // Keys are interned for the life of the process.
    KyrISpecAttrKey* key = KyrSpecInternKey(name);
    // An undefined attribute is refused and not created, so callers find or create it first. The
    // order of the tests matters, since the key is used only once it is known not to be null.
    return key && access->IsDefined(key) && SUCCEEDED(access->SetString(key, value));
}

bool KyrDftStandard::FindIntegerAttribute(const char* name, int& value) {
    KyrISpecObject_var feature(GetImpl());
    if (!feature) KyrFatalError("instance != NULL_var", __FILE__, __LINE__);
    KyrISpecAttribute_var attribute = KyrAdopt(feature->GetAttribute(name));
    // On failure the value is not touched, so the caller's start value stands.
    if (!attribute || attribute->GetListSize() == 0) return false;
    value = attribute->GetInteger();
    return true;
}
