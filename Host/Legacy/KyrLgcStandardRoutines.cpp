/*
 * Answers the legacy calls for the standard, its parameters and descriptions, and for the elements
 * and data blocks of a model. The routines share KyrLgcState: most work on its current model,
 * which KyrvaModel::PrepareForAccess sets, while gyrcpn, gyrepn and gymcpn take a model number.
 * Calls are journalled before they look up their target, and where SetStatus is used, an error
 * scripted for the routine takes the place of the usual result. The standard travels as blocks 281
 * and 282: DataAccess encodes them from the live standard, and tctrea decodes blocks stored on the
 * project element back into it.
 */
#include "KyrLgcStandardRoutines.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "KyrLgcRoutineSupport.h"
#include "KyrLgcState.h"
#include "KyrvaModel.h"

namespace {
KyrLgcState& S() {
    return KyrLgcState::Get();
}
using KyrLgcRoutine::Num;

// The third member of the entry stays empty, as integers and texts are all that is recorded here.
// When one routine calls another, the inner call gets an entry of its own behind the outer one.
void JournalEntry(const char* name, std::vector<long long> ints, std::vector<std::string> texts = {}) {
    KyrLgcState& state = S();
    if (state.journalling) state.journal.push_back({name, std::move(ints), {}, std::move(texts)});
}

// The arguments are built only while the state journals: most calls run with the journal off.
#define Journal(...)                                  \
    do {                                              \
        if (S().journalling) JournalEntry(__VA_ARGS__); \
    } while (0)
// A scripted error wins over the result of the call itself. Callers that must not go on after an
// error test *status right after this; with a null status that test sees no error and the work is
// done.
void SetStatus(int* status, const char* routine, int otherwise = 0) {
    if (!status) return;
    // Most sessions script no error: the name is looked up only when one is.
    const KyrLgcState& state = S();
    int scripted = state.errors.empty() ? 0 : state.ErrorOf(routine);
    *status = scripted ? scripted : otherwise;
}
// The text ends at length or at the first null character, whichever comes first, so the caller's
// buffer needs no closing null character.
std::string Text(const char* text, int length) {
    if (!text || length <= 0) return std::string();
    return std::string(text, strnlen(text, static_cast<size_t>(length)));
}
// The keyword blank padded to 8 characters, made in place (8 characters fit a short string).
std::string Keyword(const char* keyword, int length) {
    // The bound of 8 limits both the read and the copy, so "LFOGRAXYZ" is cut to "LFOGRAXY".
    std::string text(8, ' ');
    if (keyword && length > 0)
        std::memcpy(text.data(), keyword, strnlen(keyword, static_cast<size_t>(std::min(length, 8))));
    return text;
}
KyrvaModel* ModelNumbered(int number) {
    for (auto& model : S().models)
        if (model->GetMnum() == number) return model.get();
    return nullptr;
}
KyrLgcStandard* Current() {
    KyrvaModel* model = S().current;
    return model ? &model->Standard() : nullptr;
}
// An element that is present but no longer alive counts as missing, as do numbers of 0 or less and
// calls without a current model.
KyrLgcElement* Live(int number) {
    KyrvaModel* model = S().current;
    KyrLgcElement* element = model && number > 0 ? model->GetElement(number) : nullptr;
    return element && element->alive ? element : nullptr;
}
// The numbers are read from the text of the late type: "Kyr_143" gives 143 and 0, "Kyr_20_3" gives
// 20 and 3. The container type is answered as 46 before the text is looked at, and a text without
// the prefix gives 0 and 0.
void TypeOf(const KyrLgcElement& element, int& type, int& subType) {
    type = 0;
    subType = 0;
    if (element.lateType == KyrLgcContainerType) {
        type = 46;
        return;
    }
    if (element.lateType.compare(0, 4, "Kyr_") != 0) return;
    std::string rest = element.lateType.substr(4);
    size_t cut = rest.find('_');
    type = std::atoi(rest.substr(0, cut).c_str());
    if (cut != std::string::npos) subType = std::atoi(rest.substr(cut + 1).c_str());
}

// Reads a stored value into the caller's buffer: at most size bytes.
void ReadValue(const KyrLgcStdValue* value, void* out, int size, int* origin, int* status, const char* routine) {
    // A missing value is error 1 unless another is scripted; out and origin are then left alone.
    if (!value) {
        SetStatus(status, routine, 1);
        return;
    }
    SetStatus(status, routine);
    if (status && *status) return;
    // The smaller of the stored and the wanted size counts: 16 stored bytes read with a size of 8
    // give the first 8, and 4 stored bytes leave the rest of a larger buffer untouched.
    if (out && size > 0 && !value->bytes.empty())
        std::memcpy(out, value->bytes.data(), std::min(value->bytes.size(), static_cast<size_t>(size)));
    if (origin) *origin = value->origin;
}
// Bytes of one value of an element type; a type not listed counts as 4 bytes.
int SizeOf(int elementType) {
    switch (elementType) {
        case 8: return 8;
        case 18: return 8;
        case 26: return 16;
        default: return 4;
    }
}
void WriteValue(KyrLgcStandard* standard, const std::string& keyword, int elementType, int count, const void* value,
                int* status, const char* routine) {
    if (!standard || !value || count <= 0) {
        SetStatus(status, routine, 1);
        return;
    }
    SetStatus(status, routine);
    if (status && *status) return;
    // The type of an existing parameter wins over the caller's, and the size follows it: a count
    // of 2 on a stored type 8 takes 16 bytes from value, which has to hold them.
    KyrLgcStdValue* existing = standard->Find(keyword);
    if (existing) elementType = existing->elementType;
    standard->Set(keyword, elementType, count, value, static_cast<size_t>(SizeOf(elementType) * count), 2);
}

// The names of a description code in listing order.
// Visits the 16 blank padded names of the current standard's descriptions of a code, in order, until the visit
// answers true; nothing is copied (the routines count and search the names on every build).
template <class Visit>
void ForEachName(int code, Visit&& visit) {
    KyrLgcStandard* standard = Current();
    if (!standard) return;
    // Code 2 lists the numerical displays, 3 the characters by number, 4 and 5 the tolerances with
    // that code. Other codes visit nothing.
    if (code == 2) {
        for (const auto& record : standard->numDisplays)
            if (visit(std::string_view(record.name, 16))) return;
    } else if (code == 4 || code == 5) {
        for (const auto& record : standard->tolerances)
            if (record.code == code && visit(std::string_view(record.name, 16))) return;
    } else if (code == 3) {
        for (const auto& character : standard->characters) {
            // Character names are strings of any length, so a copy is brought to 16. The view
            // given to the visit is valid during that visit only.
            std::string name = character.second.name;
            name.resize(16, ' ');
            if (visit(std::string_view(name))) return;
        }
    }
}

// --- the standard as data blocks of reals: the byte count, then the bytes eight to a real.
class Writer {
public:
    // Copies the value's memory as it lies, so a block depends on the platform's byte order and,
    // for a record, on its member order and padding. Changing the members of a record changes how
    // stored blocks are read.
    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable<T>::value, "plain data");
        const auto* at = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), at, at + sizeof(T));
    }
    // The size goes first as four bytes, from which GetBytes knows the end: "ABC" takes 7 bytes.
    void PutText(const std::string& text) {
        Put(static_cast<int32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    void PutBytes(const std::vector<unsigned char>& data) {
        Put(static_cast<int32_t>(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    // The bytes are rounded up to whole reals and their exact count is kept in front: 9 bytes give
    // 1 + 16 / 8 = 3 reals, the first holding 9.0 and the last filled up with zeros.
    std::vector<double> Reals() const {
        std::vector<double> reals(1 + (bytes.size() + 7) / 8, 0.0);
        reals[0] = static_cast<double>(bytes.size());
        if (!bytes.empty()) std::memcpy(reals.data() + 1, bytes.data(), bytes.size());
        return reals;
    }
    std::vector<unsigned char> bytes;
};

// Reads what Writer wrote; every read is checked against the bytes left, so a damaged block reads as failed.
class KyrLgcBlockReader {
public:
    // The length in front is accepted only if the reals behind it can hold it: 3 reals carry up to
    // 16 bytes. The negated test also turns away a NaN, for which the comparison is false. After a
    // refusal the reader is not good and each Get fails.
    KyrLgcBlockReader(const double* reals, int count) {
        if (!reals || count < 1) return;
        double length = reals[0];
        if (!(length >= 0.0) || length > 8.0 * (count - 1)) return;
        _bytes.assign(reinterpret_cast<const unsigned char*>(reals + 1),
                      reinterpret_cast<const unsigned char*>(reals + 1) + static_cast<size_t>(length));
        _good = true;
    }
    // _at never passes the end, so the subtraction cannot wrap around. Once a read has failed the
    // later ones fail too, and value is left as it was.
    template <class T>
    bool Get(T& value) {
        if (!_good || _bytes.size() - _at < sizeof(T)) return _good = false;
        std::memcpy(&value, _bytes.data() + _at, sizeof(T));
        _at += sizeof(T);
        return true;
    }
    // The size found in the block is checked for its sign and against the bytes left before data
    // is filled.
    bool GetBytes(std::vector<unsigned char>& data) {
        int32_t size = 0;
        if (!Get(size) || size < 0 || _bytes.size() - _at < static_cast<size_t>(size)) return _good = false;
        data.assign(_bytes.begin() + static_cast<long>(_at), _bytes.begin() + static_cast<long>(_at) + size);
        _at += static_cast<size_t>(size);
        return true;
    }
    bool GetText(std::string& text) {
        std::vector<unsigned char> data;
        if (!GetBytes(data)) return false;
        text.assign(data.begin(), data.end());
        return true;
    }
    bool Good() const { return _good; }

private:
    std::vector<unsigned char> _bytes;
    size_t _at = 0;
    bool _good = false;
};

}  // namespace

// Block 281 takes the parameters and the codes, any other number the characters and the two record
// lists. KyrLgcDecodeStandard reads the same fields in the same order, so a field added or moved
// here has to be added or moved there too.
std::vector<double> KyrLgcEncodeStandard(const KyrLgcStandard& standard, int block) {
    Writer out;
    if (block == 281) {
        // Each list is preceded by its length, which is what tells the reader where it ends.
        out.Put(static_cast<int32_t>(standard.parameters.size()));
        for (const auto& parameter : standard.parameters) {
            out.PutText(parameter.first);
            out.Put(static_cast<int32_t>(parameter.second.elementType));
            out.Put(static_cast<int32_t>(parameter.second.count));
            out.Put(parameter.second.origin);
            out.PutBytes(parameter.second.bytes);
        }
        out.Put(static_cast<int32_t>(standard.keywordOfCode.size()));
        for (const auto& code : standard.keywordOfCode) {
            out.Put(static_cast<int32_t>(code.first));
            out.PutText(code.second);
        }
    } else {
        out.Put(static_cast<int32_t>(standard.characters.size()));
        for (const auto& character : standard.characters) {
            const KyrLgcCharDescription& c = character.second;
            out.Put(static_cast<int32_t>(character.first));
            out.PutText(c.name);
            out.PutText(c.font);
            out.Put(c.height);
            out.Put(c.width);
            out.Put(c.slant);
            out.Put(c.spacing);
            out.Put(c.ratio);
            out.Put(static_cast<int32_t>(c.kind));
            out.Put(c.alternative);
            out.Put(static_cast<int32_t>(c.code));
            out.Put(c.marks);
        }
        out.Put(static_cast<int32_t>(standard.numDisplays.size()));
        for (const auto& record : standard.numDisplays) out.Put(record);
        out.Put(static_cast<int32_t>(standard.tolerances.size()));
        for (const auto& record : standard.tolerances) out.Put(record);
    }
    return out.Reals();
}

// Both blocks are read into a separate standard, and the caller's is replaced only at the very
// end, so a false answer leaves it unchanged.
bool KyrLgcDecodeStandard(const double* block281, int count281, const double* block282, int count282,
                          KyrLgcStandard& standard) {
    KyrLgcStandard made;
    KyrLgcBlockReader first(block281, count281);
    int32_t n = 0;
    if (!first.Get(n) || n < 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        std::string keyword;
        // Read as 32 bit integers, the width the encoder wrote, and only then moved to the
        // members.
        int32_t type = 0, count = 0;
        KyrLgcStdValue value;
        if (!first.GetText(keyword) || !first.Get(type) || !first.Get(count) || !first.Get(value.origin) ||
            !first.GetBytes(value.bytes))
            return false;
        // A value no parameter of a legacy standard can have is no standard.
        if (value.bytes.size() > static_cast<size_t>(KyrLgcParameterMaxBytes)) return false;
        value.elementType = type;
        value.count = count;
        made.parameters[keyword] = value;
    }
    if (!first.Get(n) || n < 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t code = 0;
        std::string keyword;
        if (!first.Get(code) || !first.GetText(keyword)) return false;
        made.keywordOfCode[code] = keyword;
    }
    KyrLgcBlockReader second(block282, count282);
    if (!second.Get(n) || n < 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t number = 0, kind = 0, code = 0;
        KyrLgcCharDescription c;
        if (!second.Get(number) || !second.GetText(c.name) || !second.GetText(c.font) || !second.Get(c.height) ||
            !second.Get(c.width) || !second.Get(c.slant) || !second.Get(c.spacing) || !second.Get(c.ratio) ||
            !second.Get(kind) || !second.Get(c.alternative) || !second.Get(code) || !second.Get(c.marks))
            return false;
        c.kind = kind;
        c.code = code;
        made.characters[number] = c;
    }
    if (!second.Get(n) || n < 0) return false;
    // A record comes back as raw memory, the counterpart of Put, so its layout must be the one it
    // was written with.
    for (int32_t i = 0; i < n; ++i) {
        KyrLgcNumDispRecord record;
        if (!second.Get(record)) return false;
        made.numDisplays.push_back(record);
    }
    if (!second.Get(n) || n < 0) return false;
    for (int32_t i = 0; i < n; ++i) {
        KyrLgcTolerRecord record;
        if (!second.Get(record)) return false;
        made.tolerances.push_back(record);
    }
    // The flag is not part of the blocks; a standard that decoded whole counts as initialised.
    made.initialised = true;
    standard = std::move(made);
    return true;
}

// ------------------------------------------------------------------------------------------------ context

void tcbrzi(int* one) {
    // Like tctpji and tctini below, has no effect besides its journal entry.
    Journal("tcbrzi", {Num(one)});
}

void tctpji(int* work) {
    Journal("tctpji", {Num(work)});
}

void tctini(int* work) {
    Journal("tctini", {Num(work)});
}

void tctrea(int* work) {
    Journal("tctrea", {Num(work)});
    KyrvaModel* model = S().current;
    if (!model) return;
    // jprjmdl searches the current model and adds its own entries to the journal; 0 means there is
    // no project element.
    int project = jprjmdl();
    KyrLgcElement* element = project ? model->GetElement(project) : nullptr;
    // Without blocks there is nothing to load, which is also the state after a first successful
    // call.
    if (!element || element->dataBlocks.empty()) return;
    auto& blocks = element->dataBlocks;
    auto first = blocks.find(281), second = blocks.find(282);
    if (first == blocks.end() || second == blocks.end()) return;
    // Only a complete decode empties the blocks. From then on KyrvaEntity::DataAccess answers from
    // the live standard; after a failure the stored blocks stay and are answered as they are.
    if (KyrLgcDecodeStandard(first->second.data(), static_cast<int>(first->second.size()), second->second.data(),
                             static_cast<int>(second->second.size()), model->Standard()))
        blocks.clear();
}

// ------------------------------------------------------------------------------------------------ name

void tcbcus(const char* text, int* status, int length) {
    // The name is cut or blank padded to 16 characters, the size of one value of type 26.
    std::string name = Text(text, std::min(length, 16));
    name.resize(16, ' ');
    Journal("tcbcus", {length}, {name});
    KyrLgcStandard* standard = Current();
    if (!standard) {
        SetStatus(status, "tcbcus", 1);
        return;
    }
    SetStatus(status, "tcbcus");
    if (status && *status) return;
    // The name is kept as the parameter UNMSTD, which tcbaec looks for to tell whether there is
    // one.
    standard->Set("UNMSTD", 26, 1, name.data(), 16, 2);
}

void tcbaec(int* flag) {
    Journal("tcbaec", {});
    KyrLgcStandard* standard = Current();
    if (flag) *flag = standard && standard->Find("UNMSTD") ? 1 : 0;
}

void tcbrtu(int* one, const char* keyword, int* elementType, int* count, char* buffer, int*, int*, int* status,
            int keywordLength, int bufferSize) {
    std::string key = Keyword(keyword, keywordLength);
    Journal("tcbrtu", {Num(one), Num(elementType), Num(count), bufferSize}, {key});
    KyrLgcStandard* standard = Current();
    // Type and count give the wanted size, the buffer its limit: type 26 with a count of 1 asks
    // for 16 bytes, of which a buffer of 8 gets the first 8. A negative count is taken as 0.
    int size = std::min(bufferSize, SizeOf(Num(elementType)) * std::max(Num(count), 0));
    ReadValue(standard ? standard->Find(key) : nullptr, buffer, size, nullptr, status, "tcbrtu");
}

// ------------------------------------------------------------------------------------------------ parameters

void gyrcpn(int* model, const char* keyword, int* elementType, int* count, void* value, int* origin, int* status,
            int keywordLength) {
    std::string key = Keyword(keyword, keywordLength);
    Journal("gyrcpn", {Num(model), Num(elementType), Num(count)}, {key});
    // The model is found by its number, so the read does not depend on the current one. An unknown
    // number and an unknown keyword end in the same error.
    KyrvaModel* numbered = ModelNumbered(Num(model));
    ReadValue(numbered ? numbered->Standard().Find(key) : nullptr, value, SizeOf(Num(elementType)) * Num(count),
              origin, status, "gyrcpn");
}

void gyrepn(int* model, int* zero, const char* keyword, int* elementType, int* count, void* value, int* origin,
            int* status, int keywordLength) {
    std::string key = Keyword(keyword, keywordLength);
    Journal("gyrepn", {Num(model), Num(zero), Num(elementType), Num(count)}, {key});
    // The same read as in gyrcpn; the argument zero goes to the journal only.
    KyrvaModel* numbered = ModelNumbered(Num(model));
    ReadValue(numbered ? numbered->Standard().Find(key) : nullptr, value, SizeOf(Num(elementType)) * Num(count),
              origin, status, "gyrepn");
}

void gybcpt(const char* keyword, int* count, int* number, int*, int*, int keywordLength) {
    std::string key = Keyword(keyword, keywordLength);
    Journal("gybcpt", {Num(count)}, {key});
    int answer = 0;
    // The loop runs to the end, so of several codes for one keyword the highest is answered. 0
    // means that the keyword has no code.
    if (KyrLgcStandard* standard = Current())
        for (const auto& code : standard->keywordOfCode)
            if (Keyword(code.second.c_str(), 8) == key) answer = code.first;
    if (number) *number = answer;
}

void tculxg(int* mode, int* one, int* code, int* status, void* value, int* origin, int*, int*) {
    Journal("tculxg", {Num(mode), Num(one), Num(code)});
    KyrLgcStandard* standard = Current();
    KyrLgcStdValue* stored = standard ? standard->FindByCode(Num(code)) : nullptr;
    // The caller passes no size, so the stored one is used, up to KyrLgcParameterMaxBytes, and
    // value needs room for that many bytes.
    int size = stored ? static_cast<int>(std::min(stored->bytes.size(), static_cast<size_t>(KyrLgcParameterMaxBytes))) : 0;
    ReadValue(stored, value, size, origin, status, "tculxg");
}

void gymcpn(int* model, const char* keyword, int* elementType, int* count, const void* value, int* status,
            int keywordLength) {
    std::string key = Keyword(keyword, keywordLength);
    Journal("gymcpn", {Num(model), Num(elementType), Num(count)}, {key});
    KyrvaModel* numbered = ModelNumbered(Num(model));
    // An unknown keyword becomes a new parameter of the caller's type, while for a known one
    // WriteValue keeps the stored type.
    WriteValue(numbered ? &numbered->Standard() : nullptr, key, Num(elementType), Num(count), value, status,
               "gymcpn");
}

void tcuwxg(int* one, int* also, int* code, int* two, int* status, const void* value, int*, int*) {
    Journal("tcuwxg", {Num(one), Num(also), Num(code), Num(two)});
    KyrLgcStandard* standard = Current();
    KyrLgcStdValue* stored = standard ? standard->FindByCode(Num(code)) : nullptr;
    // Leaving here on an unknown code also keeps the index into keywordOfCode below from inserting
    // an empty entry.
    if (!stored) {
        SetStatus(status, "tcuwxg", 1);
        return;
    }
    // Type and count come from the stored value, so value has to hold as many bytes as they ask
    // for.
    WriteValue(standard, standard->keywordOfCode[Num(code)], stored->elementType, stored->count, value, status,
               "tcuwxg");
}

// ------------------------------------------------------------------------------------------------ descriptions

void tcbnbd(int* code, int* count, int* status) {
    Journal("tcbnbd", {Num(code)});
    int known = Num(code);
    // A code outside 2 to 5 or a missing model gives a count of 0 with an error; a valid code
    // without descriptions gives 0 and no error.
    bool valid = Current() && known >= 2 && known <= 5;
    int names = 0;
    // The visit counts and then answers false, so it runs through all the names.
    if (valid) ForEachName(known, [&](std::string_view) { return ++names, false; });
    if (count) *count = names;
    SetStatus(status, "tcbnbd", valid ? 0 : 1);
}

void tcbxfd(const char* name, int* code, int* zero, int* flag, int* status) {
    // The name blank padded to 16 characters, kept on the stack (16 characters do not fit a short string).
    char padded[16];
    std::memset(padded, ' ', sizeof padded);
    if (name) std::memcpy(padded, name, strnlen(name, sizeof padded));
    const std::string_view key(padded, sizeof padded);
    Journal("tcbxfd", {Num(code), Num(zero)}, {std::string(key)});
    // Positions start at 1, which leaves 0 to mean not found. They are the positions that tcbvue
    // takes as its index.
    int position = 0, at = 0;
    ForEachName(Num(code), [&](std::string_view name) {
        ++at;
        if (name == key) position = at;
        return position != 0;
    });
    if (flag) *flag = position;
    SetStatus(status, "tcbxfd", position ? 0 : 1);
}

void tcbvue(int* code, int* index, char* buffer, int* out1, int* out2, int length) {
    Journal("tcbvue", {Num(code), Num(index), length});
    // Counting starts at 1, so an index of 0 or less matches nothing and out1 becomes 1.
    const int at = Num(index);
    int seen = 0;
    bool found = false;
    ForEachName(Num(code), [&](std::string_view name) {
        if (++seen != at) return false;
        found = true;
        // At most 16 characters are copied, with no closing null character behind them.
        if (buffer) std::memcpy(buffer, name.data(), std::min(length, 16));
        return true;
    });
    if (out1) *out1 = found ? 0 : 1;
    if (out2) *out2 = 0;
}

// ------------------------------------------------------------------------------------------------ graphisms

void tculsg(const char* name, char* font, double* r1, double* r2, double* r3, double* r4, int* kind, double* r5,
            double* r6, int* c, char* mark1, char* mark2, int* status) {
    std::string key = Text(name, 16);
    key.resize(16, ' ');
    Journal("tculsg", {}, {key});
    KyrLgcStandard* standard = Current();
    const KyrLgcCharDescription* found = nullptr;
    // The loop does not stop at a match, so of several descriptions with one name the highest
    // number is answered. GraphismNamed stops at the first, which has the lowest.
    if (standard)
        for (const auto& character : standard->characters) {
            std::string own = character.second.name;
            own.resize(16, ' ');
            if (own == key) found = &character.second;
        }
    if (!found) {
        SetStatus(status, "tculsg", 1);
        return;
    }
    SetStatus(status, "tculsg");
    if (font) {
        // font needs room for 9 characters: up to 8 of the font name and the closing null
        // character.
        std::string text = found->font.substr(0, 8);
        std::memcpy(font, text.data(), text.size());
        font[text.size()] = '\0';
    }
    if (r1) *r1 = found->height;
    if (r2) *r2 = found->width;
    if (r3) *r3 = found->slant;
    if (r4) *r4 = found->spacing;
    if (kind) *kind = found->kind;
    if (r5) *r5 = found->ratio;
    if (r6) *r6 = found->alternative;
    if (c) *c = found->code;
    if (mark1) *mark1 = found->marks[0];
    if (mark2) *mark2 = found->marks[1];
}

void tcucsg(const char* name, const char* identifier, double* r1, double* r2, double* r3, double* r4, int* kind,
            double* r5, double* r6, int* c, const char* mark1, const char* mark2, int* status, int nameLength,
            int identifierLength) {
    std::string key = Text(name, std::min(nameLength, 16));
    key.resize(16, ' ');
    std::string font = Text(identifier, std::min(identifierLength, 8));
    Journal("tcucsg", {Num(kind), Num(c)}, {key, font});
    KyrLgcStandard* standard = Current();
    if (!standard || !name) {
        SetStatus(status, "tcucsg", 1);
        return;
    }
    SetStatus(status, "tcucsg");
    if (status && *status) return;
    KyrLgcCharDescription made;
    made.name = key;
    made.font = font;
    // A missing real is stored as 0.0 and a missing mark as a blank, not as the defaults of
    // KyrLgcCharDescription, whose height is 3.5 and ratio 1.0.
    made.height = r1 ? *r1 : 0.0;
    made.width = r2 ? *r2 : 0.0;
    made.slant = r3 ? *r3 : 0.0;
    made.spacing = r4 ? *r4 : 0.0;
    made.kind = Num(kind);
    made.ratio = r5 ? *r5 : 0.0;
    made.alternative = r6 ? *r6 : 0.0;
    made.code = Num(c);
    made.marks[0] = mark1 ? *mark1 : ' ';
    made.marks[1] = mark2 ? *mark2 : ' ';
    // The number is one above the highest in use, or 1 for the first: 1, 2 and 5 give 6. Gaps are
    // not filled, so gyspn1 lists the new description last.
    int number = standard->characters.empty() ? 1 : standard->characters.rbegin()->first + 1;
    standard->characters[number] = made;
}

void gyspn1(int* code, int* current, int* next, int* end, int* status) {
    Journal("gyspn1", {Num(code), Num(current)});
    KyrLgcStandard* standard = Current();
    int answer = 0;
    if (standard && Num(code) == 3) {
        // Passing each answer back as current, starting from 0, steps through the numbers in
        // ascending order until end becomes 1. Codes other than 3 end at once.
        auto after = standard->characters.upper_bound(Num(current));
        if (after != standard->characters.end()) answer = after->first;
    }
    if (next) *next = answer;
    if (end) *end = answer ? 0 : 1;
    SetStatus(status, "gyspn1");
}

void gyrpn1(int* code, int* number, char* name, int* status, int nameLength) {
    Journal("gyrpn1", {Num(code), Num(number), nameLength});
    KyrLgcStandard* standard = Current();
    // Without a standard or with another code this is an empty iterator that must not be compared,
    // which is why the test below checks those two first.
    auto found = standard && Num(code) == 3 ? standard->characters.find(Num(number))
                                            : std::map<int, KyrLgcCharDescription>::iterator();
    if (!standard || Num(code) != 3 || found == standard->characters.end()) {
        SetStatus(status, "gyrpn1", 1);
        return;
    }
    SetStatus(status, "gyrpn1");
    if (!name || nameLength <= 0) return;
    std::string text = found->second.name.substr(0, 16);
    text.resize(16, ' ');
    // A null character is set only where the buffer is longer than the name: a length of 20 gets
    // 16 characters and a null character at index 16, a length of 16 gets none.
    size_t copied = std::min(text.size(), static_cast<size_t>(nameLength));
    std::memcpy(name, text.data(), copied);
    if (static_cast<size_t>(nameLength) > copied) name[copied] = '\0';
}

namespace {
// Both names are brought to 16 characters before they are compared, so trailing blanks make no
// difference. The pointer leads into the map and is valid as long as the entry is.
const KyrLgcCharDescription* GraphismNamed(const char* name, int nameLength) {
    std::string key = Text(name, std::min(nameLength, 16));
    key.resize(16, ' ');
    KyrLgcStandard* standard = Current();
    if (!standard) return nullptr;
    for (const auto& character : standard->characters) {
        std::string own = character.second.name;
        own.resize(16, ' ');
        if (own == key) return &character.second;
    }
    return nullptr;
}
}  // namespace

void gyrpin(const char* name, int* mode, int* reals, int* integers, int* texts, int* err, int nameLength) {
    Journal("gyrpin", {Num(mode)}, {Text(name, nameLength)});
    const KyrLgcCharDescription* found = GraphismNamed(name, nameLength);
    // The counts announce what gyrpds writes, six reals, two integers and one text, and have to
    // change together with it.
    if (reals) *reals = found ? 6 : 0;
    if (integers) *integers = found ? 2 : 0;
    if (texts) *texts = found ? 1 : 0;
    SetStatus(err, "gyrpin", found ? 0 : 1);
}

void gyrpds(const char* name, int* mode, double* reals, int* integers, char* texts, int* lengths, int* err,
            int nameLength, int textsLength) {
    Journal("gyrpds", {Num(mode), textsLength}, {Text(name, nameLength)});
    const KyrLgcCharDescription* found = GraphismNamed(name, nameLength);
    if (!found) {
        SetStatus(err, "gyrpds", 1);
        return;
    }
    // The status is not tested afterwards, so a scripted error still comes with the values.
    SetStatus(err, "gyrpds");
    if (reals) {
        const double values[6] = {found->height, found->width,   found->slant,
                                  found->spacing, found->ratio, found->alternative};
        std::memcpy(reals, values, sizeof values);
    }
    if (integers) {
        integers[0] = found->kind;
        integers[1] = found->code;
    }
    std::string font = found->font.substr(0, 16);
    // The length is taken before the font is padded to 16. For an all blank font find_last_not_of
    // answers npos, and npos + 1 is 0, so the length is 0.
    std::string trimmed = font.substr(0, font.find_last_not_of(' ') + 1);
    font.resize(16, ' ');
    // The text is written only if all 16 characters fit; otherwise the length is still answered.
    if (texts && textsLength >= 16) std::memcpy(texts, font.data(), 16);
    if (lengths) *lengths = static_cast<int>(trimmed.size());
}

// ------------------------------------------------------------------------------------------------ elements

int recesc(int* number, int* previous, int* found, int* type) {
    Journal("recesc", {Num(number), Num(previous), Num(type)});
    if (found) *found = 0;
    KyrvaModel* model = S().current;
    if (!model || !Live(Num(number))) return 1;
    for (int candidate : model->Numbers()) {
        // Passing the last number found as previous gives the next match. For that, Numbers() has
        // to answer in ascending order. The element that number names is itself left out.
        if (candidate <= Num(previous) || candidate == Num(number)) continue;
        KyrLgcElement* element = Live(candidate);
        if (!element) continue;
        int t = 0, sub = 0;
        TypeOf(*element, t, sub);
        if (t != Num(type)) continue;
        if (found) *found = candidate;
        return 0;
    }
    return 1;
}

void crestd(int* number) {
    Journal("crestd", {Num(number)});
    KyrvaModel* model = S().current;
    if (!model || !Live(Num(number))) return;
    // No blocks are stored on the project element here; while it has none, DataAccess answers from
    // the standard set below.
    model->CreateElement(KyrLgcProjectType);
    KyrLgcStandard made = S().defaultStandard;
    // The values of the default standard are taken over as written ones, whatever origin they had.
    for (auto& parameter : made.parameters) parameter.second.origin = 2;
    made.initialised = true;
    model->Standard() = made;
}

void lectyp(int* element, int* type, int* subType) {
    Journal("lectyp", {Num(element)});
    // An element that is not alive gives 0 and 0, the same as one whose late type carries no
    // number.
    int t = 0, sub = 0;
    if (KyrLgcElement* found = Live(Num(element))) TypeOf(*found, t, sub);
    if (type) *type = t;
    if (subType) *subType = sub;
}

void lecisu(int* element, int* next) {
    Journal("lecisu", {Num(element)});
    int answer = 0;
    if (KyrvaModel* model = S().current) {
        // The live numbers form a ring: with 1, 4 and 7, element 4 gives 7 and element 7 gives 1.
        // upper_bound needs them in ascending order. Without live elements the answer is 0.
        std::vector<int> live;
        for (int candidate : model->Numbers())
            if (Live(candidate)) live.push_back(candidate);
        auto after = std::upper_bound(live.begin(), live.end(), Num(element));
        if (!live.empty()) answer = after == live.end() ? live.front() : *after;
    }
    if (next) *next = answer;
}

int reclin(int* number, int* type) {
    Journal("reclin", {Num(number), Num(type)});
    // Starting behind 0 gives the first match in the model, and 0 is answered when there is none.
    int previous = 0, found = 0;
    int wanted = Num(type);
    return recesc(number, &previous, &found, &wanted) == 0 ? found : 0;
}

int jprjmdl() {
    Journal("jprjmdl", {});
    // The search starts from element 1 and so gives 0 when that element is not alive. Type 143 is
    // the one that DataAccess and mbueff treat as the project element.
    int root = 1, previous = 0, found = 0, type = 143;
    return recesc(&root, &previous, &found, &type) == 0 ? found : 0;
}

KyrvaEntity* igraplus(int* element) {
    Journal("igraplus", {Num(element)});
    return Live(Num(element)) ? S().current->GetEntity(Num(element)) : nullptr;
}

void defele(int* number, int* type, int*, int*, int*, int*, int*, const char* text, int* block, int* count,
            const double* data, int* made, int* status, int textLength) {
    Journal("defele", {Num(number), Num(type), Num(block), Num(count)}, {Text(text, textLength)});
    if (made) *made = 0;
    KyrvaModel* model = S().current;
    // These conditions are tested before the element is made, so a refused call leaves the model
    // unchanged. Null data is accepted with a count of 0.
    if (!model || !Live(Num(number)) || Num(type) <= 0 || Num(count) < 0 || (Num(count) > 0 && !data)) {
        SetStatus(status, "defele", 1);
        return;
    }
    SetStatus(status, "defele");
    if (status && *status) return;
    // The form that TypeOf reads back: type 143 becomes "Kyr_143".
    std::string lateType = "Kyr_" + std::to_string(Num(type));
    KyrLgcElement& element = model->CreateElement(lateType.c_str());
    element.dataBlocks[Num(block)].assign(data, data + Num(count));
    if (made) *made = element.number;
}

void ajodes(int* element, int* block, int* count, const double* data, int* zero, int* out1, int* out2) {
    Journal("ajodes", {Num(element), Num(block), Num(count), Num(zero)});
    KyrLgcElement* found = Live(Num(element));
    bool ok = found && Num(count) >= 0 && (Num(count) == 0 || data);
    // An earlier block of that number is replaced whole. A count of 0 leaves an empty block in
    // place, which still counts as a block when DataAccess tests whether the element has some.
    if (ok) found->dataBlocks[Num(block)].assign(data, data + Num(count));
    if (out1) *out1 = ok ? 0 : 1;
    if (out2) *out2 = 0;
}

void mbueff(int* element, int* status) {
    Journal("mbueff", {Num(element)});
    // The scripted error is asked for directly, as the list of undeletable elements gives error 1
    // only when nothing is scripted.
    int scripted = S().ErrorOf("mbueff");
    const std::vector<int>& refused = S().undeletable;
    if (!scripted && std::find(refused.begin(), refused.end(), Num(element)) != refused.end()) scripted = 1;
    KyrLgcElement* found = Live(Num(element));
    if (scripted || !found) {
        if (status) *status = scripted ? scripted : 1;
        return;
    }
    if (status) *status = 0;
    // The type has to be read before Remove, after which found may no longer be valid.
    int type = 0, sub = 0;
    TypeOf(*found, type, sub);
    S().current->Remove(Num(element));
    // The standard goes with its project element.
    if (type == 143) S().current->Standard() = KyrLgcStandard();
}

// ------------------------------------------------------------------------------------------------ project

void ResetDraftingPRJ(int mode) {
    Journal("ResetDraftingPRJ", {mode});
}

KyrvaProject* KyrvaProject::GetCurrent() {
    // One shared object stands for the project; hasProject alone decides whether it is answered.
    static KyrvaProject project;
    return S().hasProject ? &project : nullptr;
}

// 2 selects the second block, any other number the first. The reference leads into the session
// state, so it shows later changes there.
const std::vector<unsigned char>& KyrvaProject::GetBlock(int which) const {
    return S().projectBlocks[which == 2 ? 1 : 0];
}

// ------------------------------------------------------------------------------------------------ model

namespace {
// A journalled access whole, out of the way of the call that runs with the journal off (which then saves no
// registers).
[[gnu::noinline]] void AccessJournalled(KyrLgcState& state, KyrvaModel* model, const KyrvaEntity* entity) {
    // The caller returns right after this, so the current model has to be set here as well.
    JournalEntry("KyrvaModel::PrepareForAccess", {model->GetMnum(), entity ? entity->GetJele() : 0});
    state.current = model;
}
}  // namespace

// Makes this model the one that the routines working through S().current act on, with or without
// the journal.
void KyrvaModel::PrepareForAccess(KyrvaEntity* entity) {
    KyrLgcState& state = KyrLgcState::Get();
    if (state.journalling) [[unlikely]]
        return AccessJournalled(state, this, entity);
    state.current = this;
}

void KyrvaModel::GarbageCollector(int mode) {
    // mode reaches only the journal; deleted elements are removed whatever its value.
    Journal("KyrvaModel::GarbageCollector", {_mnum, mode});
    RemoveDeleted();
}

void KyrvaEntity::DataAccess(int block, double** data, int* count) {
    Journal("KyrvaEntity::DataAccess", {_number, block});
    // The outputs are cleared first, so each early return below answers no data.
    if (data) *data = nullptr;
    if (count) *count = 0;
    KyrLgcElement* element = GetElement();
    if (!element || !element->alive) return;
    int type = 0, sub = 0;
    TypeOf(*element, type, sub);
    // The project element of a model whose standard was loaded answers the standard itself.
    if (type == 143 && element->dataBlocks.empty()) {
        if (block != 281 && block != 282) return;
        // The block is kept in _encoded, so the pointer outlives this call. The next access to the
        // same block encodes it again and can move it.
        std::vector<double>& encoded = _encoded[block == 281 ? 0 : 1];
        encoded = KyrLgcEncodeStandard(_model->Standard(), block);
        if (data) *data = encoded.data();
        if (count) *count = static_cast<int>(encoded.size());
        return;
    }
    // Stored blocks are answered in place: writing through the pointer changes the element, and a
    // later ajodes on the same block can make the pointer invalid.
    auto found = element->dataBlocks.find(block);
    if (found == element->dataBlocks.end()) return;
    if (data) *data = found->second.data();
    if (count) *count = static_cast<int>(found->second.size());
}
