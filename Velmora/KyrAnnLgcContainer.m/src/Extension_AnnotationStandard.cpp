#include "Extension_AnnotationStandard.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "KyrAnnotationStandardToolbox.h"
#include "KyrDrwGraphDescr.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwFontList.h"
#include "KyrDrwMappingTable.h"
#include "KyrDrwNumDispDescr.h"
#include "KyrDrwTolerDescr.h"
#include "KyrIDrwMappingTable.h"
#include "KyrFont.h"
#include "KyrIContainer.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrLgcRoutines.h"
#include "KyrLgcSession.h"
#include "KyrLgcStandardRoutines.h"
#include "KyrLgcStdParameter.h"
#include "KyrRuntime.h"
#include "KyrSysLog.h"
#include "KyrvaModel.h"

KyrImplementClass(Extension_AnnotationStandard, DataExtension, KyrBaseUnknown, LgcAnndCont);
KyrCheckSource("KyrAnnLgcContainer.m/src/Extension_AnnotationStandard.cpp");

namespace {
constexpr int KeywordLength = 8;

bool Is(const char* type, const char* expected) {
    return type && std::strcmp(type, expected) == 0;
}

// The legacy code of a description type; 0 for any other type text.
int CodeOf(const char* type) {
    if (Is(type, "TOLERANCE")) return 4;
    if (Is(type, "NUMERICAL_DISPLAY")) return 2;
    if (Is(type, "CHARACTER_GRAPHISM")) return 3;
    return 0;
}

// The first 16 bytes (at most) of a name, blank padded to 16 and ended by a zero; on the stack, as names are
// looked up on every build.
struct Name16 {
    explicit Name16(const KyrUnicodeString& name) {
        std::memset(text, ' ', 16);
        text[16] = '\0';
        const std::string& bytes = name.str();
        std::memcpy(text, bytes.data(), bytes.size() < 16 ? bytes.size() : 16);
    }
    const char* c_str() const { return text; }
    char text[17];
};

// The data blocks 281 and 282 of a project element (kept by the element).
void ReadBlocks(KyrvaEntity* element, double* data[2], int counts[2]) {
    element->DataAccess(281, &data[0], &counts[0]);
    element->DataAccess(282, &data[1], &counts[1]);
}

// The number of the current legacy model, 1 when there is none.
int CurrentModelNumber() {
    KyrvaModel* model = KyrvaModel::GetCurrent();
    return model ? model->GetMnum() : 1;
}

// A private copy of a record's keyword for the routines.
struct KeywordOf {
    explicit KeywordOf(const KyrLgcStdParameter& record) { std::memcpy(text, record.keyword, sizeof text); }
    bool Is(const char* other) const { return std::strncmp(text, other, 8) == 0; }
    char text[9];
};

// The cache key of a keyword: its eight bytes as one number, the bytes from a zero on made zero, so that a
// keyword is one key whatever follows its end (the routines read eight bytes at most).
uint64_t KeyOf(const char* text) {
    uint64_t key = 0;
    std::memcpy(&key, text, sizeof key);
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    if (((key - ones) & ~key & highs) == 0) return key;  // no zero byte: the usual blank padded keyword
    unsigned char bytes[8] = {};
    for (int i = 0; i < 8 && text[i]; ++i) bytes[i] = static_cast<unsigned char>(text[i]);
    std::memcpy(&key, bytes, sizeof key);
    return key;
}

// The key of a blank padded keyword known when compiling: its eight bytes as KeyOf lays them in memory.
constexpr uint64_t KeyOfPadded(const char (&text)[9]) {
    static_assert(std::endian::native == std::endian::little);
    uint64_t key = 0;
    for (int i = 7; i >= 0; --i) key = key << 8 | static_cast<unsigned char>(text[i]);
    return key;
}
// The two keywords written even unchanged.
constexpr uint64_t UgehauKey = KeyOfPadded("UGEHAU  "), IafhauKey = KeyOfPadded("IAFHAU  ");

// Room for one parameter's bytes: on the stack for any parameter the standard holds, from the heap (zeroed) for
// a longer record.
class ParameterRoom {
public:
    enum Clear { Nothing, Used, Whole };
    // The stack room has its first size bytes (Used) or all of it (Whole) zeroed, or is left as it is.
    ParameterRoom(size_t size, Clear clear) {
        if (size > sizeof _room) {
            _larger.assign(size, 0);
            _data = _larger.data();
        } else if (clear != Nothing) {
            std::memset(_room, 0, clear == Whole ? sizeof _room : size);
        }
    }
    ParameterRoom(const ParameterRoom&) = delete;
    ParameterRoom& operator=(const ParameterRoom&) = delete;
    unsigned char* data() { return _data; }

private:
    unsigned char _room[KyrLgcParameterMaxBytes];
    std::vector<unsigned char> _larger;
    unsigned char* _data = _room;
};
}  // namespace

// The cached blocks in the order they came, found through an open addressed table of their keys (a parameter is
// looked up on every write of every build).
struct Extension_AnnotationStandard::KeywordCache {
    struct Cached {
        uint64_t key;  // the keyword's eight bytes, zero from its end on (see KeyOf)
        std::vector<unsigned char> block;
    };
    std::vector<Cached> entries;
    std::vector<uint32_t> slots;  // an entry's index plus one; 0 for a free slot; 2^(64 - shift) long
    int shift = 64;

    // The top bits of the product: every byte of the keyword weighs on them (keywords differ in their last
    // letters, the high bytes of the key).
    size_t SlotOf(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift); }
    const Cached* Find(uint64_t key) const {
        if (slots.empty()) return nullptr;
        for (size_t at = SlotOf(key);; at = (at + 1) & (slots.size() - 1)) {
            uint32_t index = slots[at];
            if (!index) return nullptr;
            if (entries[index - 1].key == key) return &entries[index - 1];
        }
    }
    std::vector<unsigned char>& Get(uint64_t key) {
        if (const Cached* found = Find(key)) return const_cast<Cached*>(found)->block;
        entries.push_back(Cached{key, {}});
        if (entries.size() * 2 > slots.size()) {
            shift = slots.empty() ? 58 : shift - 1;
            slots.assign(size_t{1} << (64 - shift), 0);
            for (size_t i = 0; i < entries.size(); ++i) Place(entries[i].key, i);
        } else {
            Place(key, entries.size() - 1);
        }
        return entries.back().block;
    }
    void Place(uint64_t key, size_t index) {
        size_t at = SlotOf(key);
        while (slots[at]) at = (at + 1) & (slots.size() - 1);
        slots[at] = static_cast<uint32_t>(index + 1);
    }
    void clear() {
        entries.clear();
        slots.clear();
        shift = 64;
    }
};

Extension_AnnotationStandard::Extension_AnnotationStandard()
    : _cache(std::make_unique<KeywordCache>()) {}

Extension_AnnotationStandard::~Extension_AnnotationStandard() {
    EmptyCache();
}

void Extension_AnnotationStandard::EmptyCache() {
    if (_cache) _cache->clear();
}

namespace {
// The switch to the legacy context of the container: its model made current, then its element and the standard's
// context. Local to this file, so that the operations of every build (parameter writes, description lookups) make
// it in place rather than through a call to the exported member.
inline int SwitchToContainer(KyrBaseUnknown* container) {
    KyrvaEntity* entity = GetKyrvaEntity(container);
    if (!KyrCheckPointer(entity, "")) return 0;
    int number = entity->GetJele();
    if (!KyrCheckBool(number > 0, "")) return 0;
    // Elements are numbered per model, so the container's model is made the one the routines work on.
    if (KyrvaModel* model = entity->IsOfModel()) model->PrepareForAccess(entity);
    int flag = 0;
    rececc(&number, &flag);
    if (!KyrCheckBool(flag >= 1, "")) return 0;
    SetCurrentAnndVisuContext(2);
    int mode = 2, one = 1;
    tcbcx01(&mode, &one, &number);
    return number;
}
}  // namespace

int Extension_AnnotationStandard::ActivateLegacyContext() {
    return SwitchToContainer(GetImpl(0));
}

HRESULT Extension_AnnotationStandard::Activate() {
    return SwitchToContainer(GetImpl(0)) > 0 ? S_OK : E_FAIL;
}

// ------------------------------------------------------------------------------------------------ name

void Extension_AnnotationStandard::SetStandardName(KyrUnicodeString name) {
    ActivateLegacyContext();
    EmptyCache();
    std::string text(Name16(name).c_str(), 16);
    if (text == "ANSI            ") text = "ASME            ";
    int status = 0;
    tcbcus(text.c_str(), &status, 16);
}

KyrUnicodeString Extension_AnnotationStandard::GetStandardName() {
    ActivateLegacyContext();
    int flag = 0;
    tcbaec(&flag);
    int status = 0;
    if (flag == 0) {
        tcbcus("ASME            ", &status, 16);
        return KyrUnicodeString("ANSI");
    }
    char buffer[17];
    std::memset(buffer, ' ', 16);
    buffer[16] = '\0';
    int one = 1, type = 26, count = 1, zero = 0, out = 0;
    tcbrtu(&one, "UNMSTD", &type, &count, buffer, &zero, &out, &status, 6, 17);
    if (status != 0) return KyrUnicodeString("ISO");
    std::string name(buffer, 16);
    if (name == "ISO             ") return KyrUnicodeString("ISO");
    if (name == "ASME            " || name == "ANSI            ") return KyrUnicodeString("ANSI");
    if (name == "DIN             ") return KyrUnicodeString("DIN");
    if (name == "JIS             ") return KyrUnicodeString("JIS");
    return KyrUnicodeString();
}

// ------------------------------------------------------------------------------------------------ element

void Extension_AnnotationStandard::InitStandard() {
    int number = ActivateLegacyContext();
    EmptyCache();
    int previous = 0, found = 0, type = 143;
    int answer = recesc(&number, &previous, &found, &type);
    if (found > 0 && answer == 0)
        KyrAnnotationStandardToolbox::ResetAnnotationStandard(this, true, false);
    else
        crestd(&number);
}

void Extension_AnnotationStandard::ReloadStandard() {
    ActivateLegacyContext();
    KyrvaEntity* entity = GetKyrvaEntity(GetImpl(0));
    if (KyrvaModel* model = entity ? entity->IsOfModel() : nullptr) model->PrepareForAccess(entity);
    ResetLegacyContext();
    int work = 0;
    tctini(&work);
    tctrea(&work);
}

void Extension_AnnotationStandard::ResetLegacyContext() {
    int one = 1, work = 0;
    tcbrzi(&one);
    tctpji(&work);
    SetCurrentMappingTable(nullptr);
}

void Extension_AnnotationStandard::CollectGarbage() {
    KyrvaEntity* entity = GetKyrvaEntity(GetImpl(0));
    if (KyrvaModel* model = entity ? entity->IsOfModel() : nullptr) model->GarbageCollector(1);
}

// ------------------------------------------------------------------------------------------------ parameters

void Extension_AnnotationStandard::Remember(uint64_t key, const unsigned char* bytes, size_t size,
                                           unsigned char origin) {
    std::vector<unsigned char>& block = _cache->Get(key);
    block.assign(bytes, bytes + size);
    block.push_back(origin);
}

void Extension_AnnotationStandard::GetParameter(const KyrLgcStdParameter* record, void* value, int* origin,
                                                int mode) {
    ActivateLegacyContext();
    ReadParameter(record, value, origin, mode);
}

void Extension_AnnotationStandard::ReadParameter(const KyrLgcStdParameter* record, void* value, int* origin,
                                                 int mode) {
    if (!KyrCheckPointer(_cache.get(), "")) return;
    if (!record || !value) return;
    const size_t size = record->totalSize > 0 ? static_cast<size_t>(record->totalSize) : 0;
    const uint64_t key = KeyOf(record->keyword);
    if (mode == 0) {
        const KeywordCache::Cached* cached = _cache->Find(key);
        if (cached && cached->block.size() == size + 1) {
            std::memcpy(value, cached->block.data(), size);
            if (origin) *origin = cached->block[size];
            return;
        }
    }
    ReadFromLibrary(record, value, origin, mode, key);
}

// Out of line: most reads are served from the cache, and this path's room would weigh on every one.
void Extension_AnnotationStandard::ReadFromLibrary(const KyrLgcStdParameter* record, void* value, int* origin,
                                                   int mode, uint64_t key) {
    int workingOrigin = 1;
    const size_t size = record->totalSize > 0 ? static_cast<size_t>(record->totalSize) : 0;
    KyrLgcStdParameter r = *record;
    KeywordOf keyword(r);
    // Taken once the container's model is the current one, so that each drawing reads its own standard.
    int model = CurrentModelNumber();
    int status = 0, length = KeywordLength;
    // The routine writes the parameter as the standard holds it: read into room for any parameter, then keep
    // the record's size.
    auto readWhole = [&](int first, int* number) {
        ParameterRoom room(size, ParameterRoom::Whole);
        unsigned char* read = room.data();
        std::memcpy(read, value, size);
        int one = 1, out1 = 0, out2 = 0;
        tculxg(&first, &one, number, &status, read, &workingOrigin, &out1, &out2);
        std::memcpy(value, read, size);
    };
    if (mode == 1) {
        int zero = 0;
        gyrepn(&model, &zero, keyword.text, &r.elementType, &r.elementCount, value, &workingOrigin, &status, length);
    } else if (mode == 2) {
        int number = 0, out1 = 0, out2 = 0;
        gybcpt(keyword.text, &r.elementCount, &number, &out1, &out2, length);
        readWhole(2, &number);
    } else {
        if (r.kind == 1) {
            gyrcpn(&model, keyword.text, &r.elementType, &r.elementCount, value, &workingOrigin, &status, length);
        } else if (r.kind == 2) {
            if (r.code == -1) KyrFatalError("0", __FILE__, __LINE__);
            readWhole(1, &r.code);
        } else {
            return;
        }
        if (!keyword.Is("SLIPRF  "))
            Remember(key, static_cast<const unsigned char*>(value), size,
                     static_cast<unsigned char>(workingOrigin));
    }
    if (origin) *origin = workingOrigin;
}

namespace {
// Whether putting the given value into old (by the record's element index) leaves it byte for byte as it is.
bool LeavesUnchanged(const unsigned char* old, const unsigned char* given, size_t size, size_t element, int index,
                     int count) {
    if (index < 0) return std::memcmp(old, given, size) == 0;
    if (index > 0) return std::memcmp(old + element * static_cast<size_t>(index - 1), given, element) == 0;
    for (int i = 0; i < count; ++i)
        if (std::memcmp(old + element * static_cast<size_t>(i), given, element) != 0) return false;
    return true;
}
}  // namespace

HRESULT Extension_AnnotationStandard::SetParameter(const KyrLgcStdParameter* record, const void* value) {
    if (!record || !value || record->totalSize <= 0 || record->elementCount <= 0) return S_FALSE;
    const size_t size = static_cast<size_t>(record->totalSize);
    const uint64_t key = KeyOf(record->keyword);
    // The context made current here stays so until the write: reading a parameter switches none.
    SwitchToContainer(GetImpl(0));
    // The value as the standard holds it is mostly the cached block itself: a further build writes the values
    // it read, so most writes end here or at the comparison, without a copy.
    const KeywordCache::Cached* cached = _cache ? _cache->Find(key) : nullptr;
    if (!cached || cached->block.size() != size + 1) return ReadThenWrite(record, value, key);
    if (cached->block[size] != 2 || record->elementIndex > record->elementCount) return S_FALSE;
    return WriteIfChanged(record, value, key, cached->block.data());
}

HRESULT Extension_AnnotationStandard::ReadThenWrite(const KyrLgcStdParameter* record, const void* value,
                                                    uint64_t key) {
    const size_t size = static_cast<size_t>(record->totalSize);
    ParameterRoom room(size, ParameterRoom::Used);
    unsigned char* old = room.data();
    int origin = 1;
    KyrLgcStdParameter copy = *record;
    ReadParameter(&copy, old, &origin, 0);
    // Only a parameter whose read reported origin 2 is written, and only an element the record has.
    if (origin != 2 || record->elementIndex > record->elementCount) return S_FALSE;
    return WriteIfChanged(record, value, key, old);
}

HRESULT Extension_AnnotationStandard::WriteIfChanged(const KyrLgcStdParameter* record, const void* value,
                                                     uint64_t key, const unsigned char* old) {
    const size_t size = static_cast<size_t>(record->totalSize);
    const size_t element = size / static_cast<size_t>(record->elementCount);
    const int index = record->elementIndex;
    const auto* given = static_cast<const unsigned char*>(value);
    // UGEHAU and IAFHAU are written even unchanged.
    if (key != UgehauKey && key != IafhauKey && LeavesUnchanged(old, given, size, element, index, record->elementCount))
        return S_FALSE;

    KyrLgcStdParameter r = *record;
    ParameterRoom room(size, ParameterRoom::Nothing);
    unsigned char* made = room.data();
    std::memcpy(made, old, size);
    if (index < 0) {
        std::memcpy(made, given, size);
    } else if (index == 0) {
        for (int i = 0; i < r.elementCount; ++i) std::memcpy(made + element * static_cast<size_t>(i), given, element);
    } else {
        std::memcpy(made + element * static_cast<size_t>(index - 1), given, element);
    }
    KeywordOf keyword(r);
    int model = CurrentModelNumber();
    int status = 0;
    if (r.kind == 1) {
        gymcpn(&model, keyword.text, &r.elementType, &r.elementCount, made, &status, KeywordLength);
    } else if (r.kind == 2) {
        if (r.code == -1) KyrFatalError("0", __FILE__, __LINE__);
        int one = 1, two = 2, out1 = 0, out2 = 0;
        tcuwxg(&one, &one, &r.code, &two, &status, made, &out1, &out2);
    } else {
        return S_FALSE;
    }
    if (status == 0 && !keyword.Is("SLIPRF  ")) {
        if (!_cache) {
            KyrReportInternalCheck("", "Internal error", kyrCheckSource, __LINE__);
        } else {
            Remember(key, made, size, 2);
        }
    }
    return status == 0 ? S_OK : S_FALSE;
}

// ------------------------------------------------------------------------------------------------ descriptions

int Extension_AnnotationStandard::GetDescriptionCount(const char* type) {
    SwitchToContainer(GetImpl(0));
    int code = CodeOf(type);
    if (!code) return 0;
    int count = 0, status = 0;
    tcbnbd(&code, &count, &status);
    if (code != 4) return count;
    int second = 5, more = 0;
    tcbnbd(&second, &more, &status);
    return count + more;
}

int Extension_AnnotationStandard::HasDescription(const char* type, KyrUnicodeString name, int& found) {
    SwitchToContainer(GetImpl(0));
    found = 0;
    int code = CodeOf(type);
    if (!code) return 0;
    const Name16 text(name);
    int zero = 0, flag = 1, status = 0;
    tcbxfd(text.c_str(), &code, &zero, &flag, &status);
    found = flag;
    return 1;
}

namespace {
// The name of the description at that index of the list of that code: the 16 bytes as they are, into the name's
// own room; blanks when the list holds no description there. Whether it holds one.
bool ReadDescriptionName(int code, int index, KyrUnicodeString& name) {
    char buffer[17];
    std::memset(buffer, ' ', 16);
    buffer[16] = '\0';
    int missing = 0, out2 = 0;
    tcbvue(&code, &index, buffer, &missing, &out2, 16);
    name.BuildFromUTF8(buffer, 16);
    return missing == 0;
}
}  // namespace

int Extension_AnnotationStandard::GetDescriptionName(const char* type, int index, KyrUnicodeString& name) {
    SwitchToContainer(GetImpl(0));
    int code = CodeOf(type);
    if (!code) return 0;
    ReadDescriptionName(code, index, name);
    return 1;
}

int Extension_AnnotationStandard::AddDescription(KyrDrwStdDescription* description) {
    ActivateLegacyContext();
    if (!description) return 0;
    if (CodeOf(description->Type()) && !description->CreateDescriptionInModel()) return 0;
    ReloadStandard();
    return 1;
}

KyrDrwStdDescription* Extension_AnnotationStandard::GetDescriptionAt(const char* type, int index) {
    ActivateLegacyContext();
    // An index the list does not hold names no description: its blank name must not find a description named
    // with blanks.
    SwitchToContainer(GetImpl(0));
    const int code = CodeOf(type);
    KyrUnicodeString name;
    if (!code || !ReadDescriptionName(code, index, name)) return nullptr;
    return GetDescription(type, name);
}

KyrDrwStdDescription* Extension_AnnotationStandard::GetDescription(const char* type, KyrUnicodeString name) {
    SwitchToContainer(GetImpl(0));
    const Name16 text(name);
    KyrDrwStdDescription* description = nullptr;
    if (Is(type, "TOLERANCE"))
        description = new KyrDrwTolerDescr;
    else if (Is(type, "NUMERICAL_DISPLAY"))
        description = new KyrDrwNumDispDescr;
    else if (Is(type, "CHARACTER_GRAPHISM"))
        description = new KyrDrwGraphDescr;
    if (!description) return nullptr;
    description->GetField(1)->SetCharX16(text.c_str());
    if (!description->LoadDescriptionFromModel()) {
        description->Release();
        return nullptr;
    }
    return description;
}

// ------------------------------------------------------------------------------------------------ fonts

void Extension_AnnotationStandard::SynchronizeFontMapping() {
    ActivateLegacyContext();
    KyrIDrwMappingTable_var table(static_cast<KyrIAnnotationStandard*>(this));
    if (table) table->Synchronize(false);
}

int Extension_AnnotationStandard::CreateLegacyFont(const KyrUnicodeString& fontName, int kind, double valueA,
                                                   double valueB, char identifier[9], bool flag) {
    if (identifier) identifier[0] = '\0';
    if (!GetImpl(0)) return -1;
    KyrIDrwMappingTable_var table(static_cast<KyrIAnnotationStandard*>(this));
    KyrIContainer_var container(GetImpl(0));
    if (!table || !container) return -1;
    // The container must hold a font mapping feature (any of its features).
    bool mapped = false;
    KyrListValKyrBaseUnknown_var members;
    container->ListMembersHere(IID_KyrISpecObject, members);
    for (int i = 1; i <= members.Size(); ++i) {
        const char* type = members[i] ? members[i]->GetImpl(0)->GetLateType() : nullptr;
        if (type && std::strcmp(type, "DrwMappingTable") == 0) mapped = true;
    }
    if (!mapped) return -1;
    KyrDrwFontList* list = KyrDrwFontList::sGetDrwFontList();
    int index = list ? list->Index(fontName) : -1;
    if (index == -1) return -1;
    KyrUnicodeString name, file;
    int outline = 0;
    KyrFont::sGetFontGeneralInformation(index, name, outline, file);
    double r1 = 3.5, r2 = 3.0, r3 = 0.0, r4 = 0.2, r5 = 1.0, r6 = 1.0;
    int c = 1;
    char marks[2] = {' ', ' '};
    unsigned char bytes[2] = {0, 0};
    if (outline) {
        int rendering = 0;
        KyrOutlineFont::sGetFontOtherGeneralInformation(index, bytes[0], bytes[1], rendering);
        c = rendering + 1;
    }
    if (flag) c = 2;
    if (kind == 3 && c == 1) marks[0] = marks[1] = 'Y';
    if (valueA > 0.0) {
        if (outline) {
            c = 2;
            r6 = valueA;
        } else if (c == 1) {
            kind = 1;
            r5 = valueA;
        } else {
            r6 = valueA;
        }
    }
    if (valueB >= -1.0001) {
        r4 = valueB;
        marks[1] = 'Y';
    }
    KyrISpecAttribute_var names = KyrAdopt(table->GetLgcFontNames());
    if (!names) return 0;
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    KyrRuntime::srand(static_cast<unsigned int>(_time64(nullptr)));
    std::string drawn;
    bool taken = true;
    while (taken) {
        drawn.clear();
        for (int i = 0; i < 8; ++i) drawn.push_back(alphabet[KyrRuntime::rand() % 36]);
        taken = false;
        for (int i = 1; i <= names->GetListSize() && !taken; ++i) taken = names->GetString(i).str() == drawn;
    }
    names = nullptr;
    std::string graphism = drawn + std::string(8, ' ');
    int status = 0;
    tcucsg(graphism.c_str(), drawn.c_str(), &r1, &r2, &r3, &r4, &kind, &r5, &r6, &c, &marks[0], &marks[1], &status,
           17, 9);
    int number = 0;
    KyrWalkGraphisms([&](int current, const std::string& name) {
        if (name == graphism) number = current;
        return number != 0;
    });
    // A graphism that cannot be found again is no legacy font.
    if (!number) return 0;
    if (identifier) {
        std::memcpy(identifier, drawn.data(), 8);
        identifier[8] = '\0';
    }
    table->AddMapping(fontName, drawn.c_str(), flag ? -number : number, index, bytes[0] != 0, bytes[1] != 0);
    return number;
}

bool Extension_AnnotationStandard::IsFontMappingFlagSet() {
    KyrIDrwMappingTable_var table(static_cast<KyrIAnnotationStandard*>(this));
    auto* mapping = dynamic_cast<KyrDrwMappingTable*>(table.get());
    return mapping && mapping->IsMappingFlagSet();
}

void Extension_AnnotationStandard::SetFontMappingFlag() {
    KyrIDrwMappingTable_var table(static_cast<KyrIAnnotationStandard*>(this));
    if (auto* mapping = dynamic_cast<KyrDrwMappingTable*>(table.get())) mapping->SetMappingFlag();
}

// ------------------------------------------------------------------------------------------------ project element

HRESULT Extension_AnnotationStandard::GetProjectElementData(KyrvaEntity* entity, double** block281, int* count281,
                                                            double** block282, int* count282) {
    if (!entity || !block281 || !count281 || !block282 || !count282) return E_INVALIDARG;
    *block281 = *block282 = nullptr;
    *count281 = *count282 = 0;
    int number = entity->GetJele();
    if (KyrvaModel* model = entity->IsOfModel()) model->PrepareForAccess(entity);
    ResetDraftingPRJ(1);
    int project = 0, flag = 0;
    rececc(&number, &flag);
    int type = 0, subType = 0;
    lectyp(&number, &type, &subType);
    if (type == 46) {
        int at = number;
        do {
            int next = 0;
            lecisu(&at, &next);
            at = next;
            if (at <= 0) break;
            lectyp(&at, &type, &subType);
            if (type == 143) project = at;
        } while (!project && at != number);
    } else {
        int wanted = 143;
        project = reclin(&number, &wanted);
    }
    if (!project) {
        KyrvaProject* current = KyrvaProject::GetCurrent();
        if (!current) return E_FAIL;
        double* blocks[2] = {nullptr, nullptr};
        int counts[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const std::vector<unsigned char>& bytes = current->GetBlock(i + 1);
            counts[i] = static_cast<int>((bytes.size() + 7) / 8) + 1;
            blocks[i] = new double[static_cast<size_t>(counts[i])]();
            blocks[i][0] = i == 0 ? 1.0 : 0.0;
            if (!bytes.empty()) std::memcpy(blocks[i] + 1, bytes.data(), bytes.size());
        }
        *block281 = blocks[0];
        *count281 = counts[0];
        *block282 = blocks[1];
        *count282 = counts[1];
        return S_OK;
    }
    KyrvaEntity* element = igraplus(&project);
    if (!element) return E_FAIL;
    double* data[2] = {nullptr, nullptr};
    int counts[2] = {0, 0};
    ReadBlocks(element, data, counts);
    double* copies[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        copies[i] = new double[static_cast<size_t>(counts[i] > 0 ? counts[i] : 1)]();
        if (counts[i] > 0 && data[i]) std::memcpy(copies[i], data[i], sizeof(double) * static_cast<size_t>(counts[i]));
    }
    *block281 = copies[0];
    *count281 = counts[0];
    *block282 = copies[1];
    *count282 = counts[1];
    return S_OK;
}

bool Extension_AnnotationStandard::IsSameProjectElement(const double* block281, int count281, const double* block282,
                                                        int count282) {
    ActivateLegacyContext();
    ResetDraftingPRJ(1);
    int project = jprjmdl();
    KyrvaEntity* element = igraplus(&project);
    if (!element) return false;
    double* data[2] = {nullptr, nullptr};
    int counts[2] = {0, 0};
    ReadBlocks(element, data, counts);
    if (counts[0] != count281 || counts[1] != count282) return false;
    auto same = [](const double* a, const double* b, int n) {
        return n == 0 || (a && b && std::memcmp(a, b, sizeof(double) * static_cast<size_t>(n)) == 0);
    };
    return same(data[0], block281, count281) && same(data[1], block282, count282);
}

HRESULT Extension_AnnotationStandard::CopyProjectElement(const double* block281, int count281, const double* block282,
                                                         int count282) {
    KyrvaEntity* entity = GetKyrvaEntity(GetImpl(0));
    if (!entity) return E_FAIL;
    if (KyrvaModel* model = entity->IsOfModel()) model->PrepareForAccess(entity);
    int number = entity->GetJele(), type = 143, zero = 0, made = 0, status = 0;
    int first = 281, second = 282, count = count281, other = count282, out1 = 0, out2 = 0;
    defele(&number, &type, &zero, &zero, &zero, &zero, &zero, " ", &first, &count, block281, &made, &status, 1);
    ajodes(&made, &second, &other, block282, &zero, &out1, &out2);
    return S_OK;
}

HRESULT Extension_AnnotationStandard::CopyStandard(KyrIAnnotationStandard* target, KyrBaseUnknown* targetObject) {
    if (!KyrCheckPointer(targetObject, "")) return E_UNEXPECTED;
    KyrBaseUnknown_var held = KyrDrwDimExpertToolbox::GetBaseUnknownVar(targetObject);
    if (!KyrCheckBool(KyrAnnotationStandardToolbox::CopyAnnotationStandard(this, target) >= 0,
                      "CopyAnnotationStandard FAILED"))
        return E_UNEXPECTED;
    KyrIDrwMappingTable_var source(static_cast<KyrIAnnotationStandard*>(this));
    KyrIDrwMappingTable_var into(target);
    auto* mapping = dynamic_cast<KyrDrwMappingTable*>(source.get());
    if (!KyrCheckPointer(mapping && into, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (!KyrCheckBool(mapping->CopyMappingFeature(into) >= 0, "CopyMappingFeature FAILED")) return E_UNEXPECTED;
    return KyrAnnotationStandardToolbox::UpgradeLgcAnnotationStandard(targetObject);
}

// ------------------------------------------------------------------------------------------------ state

HRESULT Extension_AnnotationStandard::ChangeComponentState(int oldState, int newState, const KyrBaseUnknown* context) {
    if (newState == 2) {
        ResetLegacyContext();
        EmptyCache();
        _cache.reset();
    }
    return KyrBaseUnknown::ChangeComponentState(oldState, newState, context);
}
