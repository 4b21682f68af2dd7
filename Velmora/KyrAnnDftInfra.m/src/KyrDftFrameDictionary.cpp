/*
 * Keeps a counted dictionary of frame definitions and uses it to carry custom frames from one
 * standard to the next. LoadFrameDefinitions fills a dictionary from a standard, and
 * MatchFrameDefinitions pairs old custom frames with new ones through SameFrameGeometry. The
 * pairing comes out as two results, a renaming by old name and a list of new names by custom type.
 * UpdateAnnotationFrame then applies the list by type to an annotation, so matching has to run
 * before it.
 */
#include "KyrDftFrameDictionary.h"

#include <cmath>
#include <vector>

#include "KyrDibTolerances.h"
#include "KyrIDrwEltWithLeader.h"
#include "KyrIDrwLeader.h"
#include "KyrIDrwTextProperties.h"
#include "KyrInternalCheck.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDftFrameDictionary");

namespace {
// Frame types above this one are the standard's own (custom) frames.
constexpr int kLastStandardFrameType = 50;
// The dimensions each frame kind compares, by kind 0 to 21 (bit i for d(i + 1)); d5, d6 never.
constexpr unsigned kD1 = 1u, kD2 = 2u, kD3 = 4u, kD4 = 8u;
constexpr unsigned kComparedByKind[22] = {
    0,                // 0: always equal
    kD1 | kD2,        // 1
    kD1,              // 2
    kD3,              // 3
    kD3,              // 4
    kD1,              // 5
    kD1 | kD2,        // 6
    kD1 | kD2 | kD4,  // 7
    kD1 | kD2 | kD4,  // 8
    kD1 | kD2 | kD4,  // 9
    kD1 | kD2,        // 10
    kD1 | kD2,        // 11
    kD1 | kD2,        // 12
    kD1 | kD2,        // 13
    kD3,              // 14
    kD3 | kD4,        // 15
    kD3,              // 16
    kD1 | kD2,        // 17
    kD3,              // 18
    kD3 | kD4,        // 19
    kD1 | kD2,        // 20
    kD1 | kD2 | kD4,  // 21
};
}  // namespace

// A null definition or a refused insertion returns 0 and takes no reference. The reference is
// added after the dictionary has accepted the entry, which keeps the count in step with the
// releases in ReleaseAll.
int KyrDftFrameDictionary::Insert(KyrDftFrameDefData* definition) {
    if (!definition || !_dico.Insert(definition->GetName(), definition)) return 0;
    definition->AddRef();
    return 1;
}

KyrDftFrameDefData* KyrDftFrameDictionary::Locate(const KyrUnicodeString& name) const {
    return static_cast<KyrDftFrameDefData*>(_dico.Locate(name));
}

KyrDftFrameDefData* KyrDftFrameDictionary::Get(int position) const {
    return static_cast<KyrDftFrameDefData*>(_dico.Get(position));
}

// Positions start at 1. The references are dropped while the entries can still be reached by
// position, and the list is emptied afterwards so that no released pointer stays in it.
void KyrDftFrameDictionary::ReleaseAll() {
    for (int position = 1; position <= _dico.Size(); ++position)
        if (KyrDftFrameDefData* definition = Get(position)) definition->Release();
    _dico.RemoveAll();
}

// The dictionary is emptied even when there is no data or the names cannot be read, so a caller
// never sees entries of an earlier load.
void LoadFrameDefinitions(KyrIDftAnnDataFromStd_var data, KyrDftFrameDictionary& dictionary) {
    dictionary.ReleaseAll();
    if (!data) return;
    KyrListValKyrUnicodeString names;
    if (FAILED(data->GetFrameNames(names))) return;
    for (int i = 1; i <= names.Size(); ++i) {
        int type = 0, second = 0;
        double dimensions[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        // One unreadable frame is skipped and the remaining names are still loaded.
        if (FAILED(data->GetFrameData(names[i], type, second, dimensions))) continue;
        // The local pointer holds the creation reference and the dictionary adds its own, so a
        // definition that Insert refuses goes away at the end of the turn.
        auto definition = KyrAdopt(new KyrDftFrameDefData(names[i], type, second, dimensions, 0));
        dictionary.Insert(definition.get());
    }
}

// Custom and standard types share the comparison table: type 57 becomes kind 7, whose mask covers
// d1, d2 and d4, so a different d3 does not matter. Types must be equal first, hence 57 never
// matches 7. Kinds beyond 21, such as type 72, never match.
bool SameFrameGeometry(const KyrDftFrameDefData* a, const KyrDftFrameDefData* b) {
    if (!a || !b) return false;
    int typeA = 0, typeB = 0, second = 0;
    double da[6], db[6];
    a->GetData(typeA, second, da);
    b->GetData(typeB, second, db);
    if (typeA != typeB) return false;
    const int kind = typeA > kLastStandardFrameType ? typeA - kLastStandardFrameType : typeA;
    if (kind < 0 || kind > 21) return false;
    const double tolerance = KyrDibTolerances().GetDibTolerance(1);
    for (int i = 0; i < 4; ++i) {
        if (!(kComparedByKind[kind] & (1u << i))) continue;
        // A dimension that is no number is never within.
        if (!(std::fabs(da[i] - db[i]) <= tolerance)) return false;
    }
    return true;
}

void MatchFrameDefinitions(const KyrDftFrameDictionary& previous, const KyrDftFrameDictionary& next,
                           KyrDftFrameRenaming& renaming, KyrListValKyrUnicodeString& namesByType) {
    renaming.clear();
    // The list gets one empty name for each previous definition, because the slots are assigned by
    // index further down.
    namesByType.RemoveAll();
    while (namesByType.Size() < previous.Size()) namesByType.Append(KyrUnicodeString());
    for (int p = 1; p <= previous.Size(); ++p) {
        const KyrDftFrameDefData* old = previous.Get(p);
        if (!old || old->GetType() <= kLastStandardFrameType) continue;
        // Stays empty when no new frame has the same geometry; otherwise the first match in
        // dictionary order wins.
        KyrUnicodeString matched;
        for (int n = 1; n <= next.Size(); ++n) {
            const KyrDftFrameDefData* candidate = next.Get(n);
            if (!candidate || candidate->GetType() <= kLastStandardFrameType) continue;
            if (SameFrameGeometry(old, candidate)) {
                matched = candidate->GetName();
                break;
            }
        }
        renaming[old->GetName().ConvertToChar()] = matched;
        // Type 53 uses slot 3. When several old frames share a type, the first one that found a
        // match fills the slot and later ones leave it alone.
        const int k = old->GetType() - kLastStandardFrameType;
        if (k <= namesByType.Size() && namesByType[k].GetLengthInChar() == 0) namesByType[k] = matched;
    }
}

void UpdateAnnotationFrame(KyrIDrwAnnotation_var annotation, const KyrDftFrameRenaming& renaming,
                           const KyrListValKyrUnicodeString& namesByType, const KyrDftFrameDictionary& next) {
    if (!KyrCheckPointer(annotation.get(), KYR_CHECK_NULL_HANDLER)) return;
    // An empty renaming means the old standard had no custom frames to carry over, and an empty
    // new dictionary means there is nothing to rename to.
    if (renaming.empty() || next.Size() == 0) return;
    KyrIDrwTextProperties_var properties(annotation.get());
    if (!KyrCheckPointer(properties.get(), KYR_CHECK_NULL_HANDLER)) return;
    int type = 0;
    properties->GetFrameType(type);
    if (type <= kLastStandardFrameType) return;
    KyrUnicodeString name;
    if (FAILED(properties->GetFrameName(name)) || name.GetLengthInChar() == 0) return;
    const int k = type - kLastStandardFrameType;
    if (k > namesByType.Size() || namesByType[k].GetLengthInChar() == 0) return;
    KyrIDrwEltWithLeader_var withLeaders(annotation.get());
    const int count = withLeaders ? withLeaders->GetNbLeader() : 0;
    // The first setting of every leader is saved before the frame name changes and written back
    // after it, so the leaders come out with the values they had.
    std::vector<int> settings;
    for (int i = 1; i <= count; ++i)
        if (KyrIDrwLeader_var leader = withLeaders->GetLeader(i)) settings.push_back(leader->GetFirstSetting());
    // A leader that could not be read would shift the saved values against the leader numbers, so
    // the annotation is left untouched.
    if (!KyrCheckBool(static_cast<int>(settings.size()) == count, "")) return;
    properties->SetFrameName(namesByType[k]);
    for (int i = 1; i <= count; ++i)
        if (KyrIDrwLeader_var leader = withLeaders->GetLeader(i)) leader->SetFirstSetting(&settings[i - 1]);
}
