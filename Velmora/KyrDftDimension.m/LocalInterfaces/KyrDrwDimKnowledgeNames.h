// The attributes a drafting dimension publishes to the knowledge engine, described once, in the order they are
// looked for: the entry's identifier, its name, the kind of parameter made, and whether it can be written.
#pragma once

// Each enumerator is named by the kind column of the list below, which pastes it after
// KyrDrwDimKnowledgeKind::, so renaming one here means renaming it in those rows too.
enum class KyrDrwDimKnowledgeKind { String, Measure, Boolean, Real, Integer, Enumeration };

// One row feeds both the enumeration and the table, so an attribute is added, moved or removed
// here and nowhere else in this header. The id column must be a valid C++ identifier, while the
// quoted name is the text stored in the table. Both need to stay distinct from other rows:
// DimFakeAttr and Fake are separate attributes, and only the second is writable.
#define KYR_DRW_DIM_KNOWLEDGE_NAMES(X)                          \
    X(DimensionType, "DimensionType", String, false)            \
    X(DimensionValue, "DimensionValue", Measure, false)         \
    X(DimOnGenItemsAttr, "DimOnGenItemsAttr", Boolean, false)   \
    X(DimUnUpdatableAttr, "DimUnUpdatableAttr", Boolean, false) \
    X(DimFakeAttr, "DimFakeAttr", Boolean, false)               \
    X(DimDrivingAttr, "DimDrivingAttr", Boolean, false)         \
    X(DimTrueAttr, "DimTrueAttr", Boolean, false)               \
    X(Dim3DDrivedAttr, "Dim3DDrivedAttr", Boolean, false)       \
    X(Dim3DDriveableAttr, "Dim3DDriveableAttr", Boolean, false) \
    X(Fake, "Fake", Boolean, true)                              \
    X(MainFakeValue, "MainFakeValue", String, false)            \
    X(DualFakeValue, "DualFakeValue", String, false)            \
    X(UpdateKO, "UpdateKO", Boolean, false)                     \
    X(MainBeforeValue, "MainBeforeValue", String, false)        \
    X(MainAfterValue, "MainAfterValue", String, false)          \
    X(MainUpperValue, "MainUpperValue", String, false)          \
    X(MainLowerValue, "MainLowerValue", String, false)          \
    X(MainSuffixValue, "MainSuffixValue", String, false)        \
    X(MainPrefixValue, "MainPrefixValue", String, false)        \
    X(DualBeforeValue, "DualBeforeValue", String, false)        \
    X(DualAfterValue, "DualAfterValue", String, false)          \
    X(DualUpperValue, "DualUpperValue", String, false)          \
    X(DualLowerValue, "DualLowerValue", String, false)          \
    X(MainValueAccuracy, "MainValueAccuracy", Real, true)       \
    X(DualValueAccuracy, "DualValueAccuracy", Real, true)       \
    X(MainFormatType, "MainFormatType", Integer, true)          \
    X(DualFormatType, "DualFormatType", Integer, true)          \
    X(Underline, "Underline", Boolean, true)                    \
    X(Overline, "Overline", Boolean, true)                      \
    X(StrikeThru, "StrikeThru", Boolean, true)                  \
    X(FontRatio, "FontRatio", Real, true)                       \
    X(CharacterSpacing, "CharacterSpacing", Real, true)         \
    X(TextDisplayAtt, "TextDisplayAtt", Enumeration, true)      \
    X(FrameName, "FrameName", String, true)

// Values follow row order from 0, so an identifier is also the index of its entry: DimensionType
// is 0, DimensionValue is 1 and Fake is 9. Moving a row renumbers those after it.
enum class KyrDrwDimKnowledgeName {
#define KYR_DRW_DIM_KNOWLEDGE_ID(id, name, kind, write) id,
    KYR_DRW_DIM_KNOWLEDGE_NAMES(KYR_DRW_DIM_KNOWLEDGE_ID)
#undef KYR_DRW_DIM_KNOWLEDGE_ID
        Count
};

struct KyrDrwDimKnowledgeEntry {
    KyrDrwDimKnowledgeName id;
    const char* name;
    KyrDrwDimKnowledgeKind kind;  // Measure: an angle for an angle dimension, else a length
    bool writable;
};

// Expanded from the same rows as the enumeration, which keeps entry i describing identifier i.
inline constexpr KyrDrwDimKnowledgeEntry KyrDrwDimKnowledgeTable[] = {
#define KYR_DRW_DIM_KNOWLEDGE_ENTRY(id, name, kind, write) \
    {KyrDrwDimKnowledgeName::id, name, KyrDrwDimKnowledgeKind::kind, write},
    KYR_DRW_DIM_KNOWLEDGE_NAMES(KYR_DRW_DIM_KNOWLEDGE_ENTRY)
#undef KYR_DRW_DIM_KNOWLEDGE_ENTRY
};
// Stops the build if the table and the enumeration ever stop coming from the same number of rows.
static_assert(sizeof KyrDrwDimKnowledgeTable / sizeof KyrDrwDimKnowledgeTable[0] ==
              static_cast<size_t>(KyrDrwDimKnowledgeName::Count));
