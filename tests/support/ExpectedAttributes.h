// The stored attributes of a dimension and the model's operations on them, written out from the documented
// schema (not from the library's own lists): for each attribute the order of its Get (its Set follows), its
// structure and place in the structure's table, value type, first slot and number of slots, and the block(s)
// that hold it.
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <variant>

#include "KyrIAnnDimensionModel.h"
#include "KyrISpecObject.h"
#include "KyrUnicodeString.h"

// The kinds also separate the slot numbering: within a block each kind counts its own slots, so
// "DimInst" has an int, a double, a link, a component and an octet slot 1 side by side. Links and
// components are numbered apart although both travel as KyrBaseUnknown* in ModelValue.
enum ValueKind { kInt = 1, kDouble = 2, kString = 3, kLink = 4, kComponent = 5, kOctet = 6 };

using ModelValue = std::variant<int, double, unsigned char, KyrUnicodeString, KyrBaseUnknown*>;

// Calls the Get (read true) or the Set of one attribute; flag is the main/dual or left/right flag and index the
// element index, passed when the operation takes them.
using ModelCall =
    std::function<HRESULT(KyrIAnnDimensionModel*, bool read, ModelValue& value, unsigned char flag, int index)>;

// One attribute's operations in a form that a loop over the table can use: the typed Get and Set
// sit behind a single call, and the two slots let a caller compare the interface's layout with the
// order in the table.
struct ModelAccess {
    // Holds copies of the two member pointers and no model, so one entry serves whatever model is
    // passed at the call.
    ModelCall call;
    // Counts from 0 over the whole virtual table, inherited operations included, whereas
    // ExpectedAttribute::order counts from 1 over the model's own. Compare the distances between
    // rows rather than the numbers themselves.
    long getSlot;  // the Get's place in the interface's table of virtual operations, -1 when unknown
    long setSlot;
};

// The place of a virtual operation among the interface's operations (Itanium member-pointer layout).
template <class M>
long VirtualSlotOf(M member) {
#if defined(__GNUC__) || defined(__clang__)
    // The copy below reads exactly two pointer-sized words; a member pointer of another size stops
    // the build here instead of being misread.
    static_assert(sizeof(M) == 2 * sizeof(uintptr_t));
    // In this layout word 0 holds the function's address or, for a virtual function, 1 plus its
    // byte offset in the virtual table. Word 1 belongs to the adjustment of the object pointer and
    // is not used.
    uintptr_t raw[2];
    std::memcpy(raw, &member, sizeof raw);
    // An odd first word marks a virtual function. With 8-byte pointers a word of 25 gives (25 - 1)
    // / 8 = slot 3, and a word of 1 gives slot 0. An even word falls through to -1.
    if (raw[0] & 1) return static_cast<long>((raw[0] - 1) / sizeof(void*));
#endif
    (void)member;
    // Also reached on compilers outside the test above, so callers must take -1 as no information
    // and not as a slot.
    return -1;
}

// Deduces everything from the two signatures: G is what the Get writes, S what the Set takes,
// Extra the trailing parameters. Extra is deduced from both, so a pair whose trailing parameters
// differ does not compile. S must be exactly one of ModelValue's types, since std::get<S> names
// it; G may differ from S.
template <class G, class S, class... Extra>
ModelAccess Access(HRESULT (KyrIAnnDimensionModel::*get)(G&, Extra...),
                   HRESULT (KyrIAnnDimensionModel::*set)(S, Extra...)) {
    // Captures the member pointers by value, because the closure outlives this function inside the
    // std::function.
    ModelCall call = [get, set](KyrIAnnDimensionModel* model, bool read, ModelValue& value, unsigned char flag,
                                int index) -> HRESULT {
        // Serves both directions: member is the Get or the Set, and argument is an lvalue so that
        // the Get can write through its G&. The branch is picked at compile time from Extra, so
        // flag and index are ignored where the operation takes neither.
        auto invoke = [&](auto member, auto& argument) -> HRESULT {
            // Must come first: with no extras, the fold over the empty pack two branches down
            // would also be true and would pass an index that the operation does not accept.
            if constexpr (sizeof...(Extra) == 0) {
                return (model->*member)(argument);
            } else if constexpr (sizeof...(Extra) == 2) {
                // The operation takes index then flag, the reverse of ModelCall's order. Both are
                // integer types, so an operation declared the other way round would still compile
                // here, with the two values swapped.
                return (model->*member)(argument, index, flag);
            } else if constexpr ((std::is_same_v<Extra, int> && ...)) {
                // A single int is taken as the element index.
                return (model->*member)(argument, index);
            } else {
                // A single parameter of another type is taken as the flag. The type alone tells
                // the two apart, so a flag declared as int would receive the index instead.
                return (model->*member)(argument, flag);
            }
        };
        if (read) {
            // Value-initialised, so a number starts at 0 and a pointer at null when nothing is
            // seeded below.
            G out{};
            if constexpr (std::is_same_v<G, S>) {
                // Hands the caller's value in as the starting content, so a Get that leaves its
                // output untouched gives it back: put 7 in, and 7 comes out unless the Get wrote
                // something else. A value of another type is ignored, and the output then starts
                // from its default.
                if (std::holds_alternative<S>(value)) out = std::get<S>(value);
            }
            HRESULT hr = invoke(get, out);
            if constexpr (std::is_pointer_v<G>) {
                // The cast selects the variant's one pointer type, whichever interface pointer the
                // Get writes. No reference is added or released here, so ownership is as the Get
                // left it.
                value = static_cast<KyrBaseUnknown*>(out);
            } else {
                // The variant takes the alternative matching G, so an octet stays an unsigned char
                // and does not become an int; read it back with std::get<unsigned char>.
                value = out;
            }
            // By now value has been replaced even if the call failed, so callers need the result
            // to know whether it means anything.
            return hr;
        }
        // Throws std::bad_variant_access when value holds another type than the Set takes: an int
        // 1 is not converted for an octet attribute. Fill the value according to the row's kind.
        S in = std::get<S>(value);
        return invoke(set, in);
    };
    return {call, VirtualSlotOf(get), VirtualSlotOf(set)};
}

// One row of the schema. Structure and block are different names for different things: the
// attributes of "DimensionInstance" are held in the block "DimInst". Attribute names repeat
// between structures, "Angle" in five of them, so a lookup needs structure and attribute together.
struct ExpectedAttribute {
    // Odd in each row, as a Get and its Set take two places: order 37 is GetGeometricAngleMode and
    // 38 its Set.
    int order;  // order of the Get among the model's operations, counted from 1; the Set is order + 1
    const char* structure;
    // Counted from 1 within each structure. It cannot be worked out from order: in
    // "DimensionStyle", GeometricAngleMode has order 37 and position 11, but ExtLine3DFlag has
    // order 39 and position 10.
    int position;  // place in the structure's descriptor table
    // The schema's name, which can differ from the operation's: "Angle" of "Funnel" is read by
    // GetFunnelAngle, and "Angle" of "DimValueComponent" by GetSlant.
    const char* attribute;
    ValueKind kind;
    // First slot, from 1, among the block's slots of this kind. The numbers may leave gaps: the
    // int slots of "ExtensionLine" are 1, 3 and 4.
    int slot;
    // The attribute fills slots slot to slot + count - 1: "Texts", with slot 2 and count 8, takes
    // string slots 2 to 9, after "PoliceName" in 1. The next attribute of the same kind must start
    // beyond that range, as "Orientation" does at octet 4 after the three of "ScoringDescription".
    int count;
    const char* block;       // the only block, or the main (left) one
    // Set for the gap lists, the value components and the tolerances. Both blocks share one slot
    // layout, so a single row describes the two. Test for null before using it as a string.
    const char* otherBlock;  // the dual (right) block, or null
    ModelAccess access;
};

// Pastes the name into both operations, so OPS(DimType) pairs GetDimType with SetDimType. Both
// must exist and not be overloaded, or Access cannot deduce its template arguments. The macro is
// undefined after the table, which keeps its short name out of the including files.
#define OPS(Name) Access(&KyrIAnnDimensionModel::Get##Name, &KyrIAnnDimensionModel::Set##Name)

// The function is inline, so its static table is one object shared by the source files that
// include the header. It has 150 rows, with orders 1 to 301 in steps of two but without 41. A
// row's index is therefore not simply (order - 1) / 2: order 39 is at index 19, but order 43 is at
// 20 and not 21.
inline const std::vector<ExpectedAttribute>& ExpectedAttributes() {
    // Built on the first call and constant afterwards. A Get and Set pair inserted in the middle
    // of the interface moves the order of each later row by 2, and an attribute inserted in a
    // structure's table moves the positions after it.
    static const std::vector<ExpectedAttribute> rows = {
        // "DimInst" of the dimension early object.
        {1, "DimensionInstance", 1, "DimType", kInt, 1, 1, "DimInst", nullptr, OPS(DimType)},
        {3, "DimensionInstance", 2, "CreationType", kInt, 2, 1, "DimInst", nullptr, OPS(CreationType)},
        {5, "DimensionInstance", 3, "VecDirProjX", kDouble, 1, 1, "DimInst", nullptr, OPS(VecDirProjX)},
        {7, "DimensionInstance", 4, "VecDirProjY", kDouble, 2, 1, "DimInst", nullptr, OPS(VecDirProjY)},
        {9, "DimensionInstance", 5, "Constraint", kLink, 1, 1, "DimInst", nullptr, OPS(Constraint)},
        {11, "DimensionInstance", 6, "DimensionLines", kComponent, 1, 1, "DimInst", nullptr, OPS(DimensionLines)},
        {13, "DimensionInstance", 7, "DimensionValue", kComponent, 2, 1, "DimInst", nullptr, OPS(DimensionValue)},
        {15, "DimensionInstance", 8, "AngleSector", kOctet, 1, 1, "DimInst", nullptr, OPS(AngleSector)},
        {17, "DimensionInstance", 9, "DiameterOneSymbol", kOctet, 2, 1, "DimInst", nullptr, OPS(DiameterOneSymbol)},
        // "DimStyle"; the model takes GeometricAngleMode before ExtLine3DFlag.
        {19, "DimensionStyle", 1, "Version", kInt, 1, 1, "DimStyle", nullptr, OPS(Version)},
        {21, "DimensionStyle", 2, "RepMode", kInt, 2, 1, "DimStyle", nullptr, OPS(RepMode)},
        {23, "DimensionStyle", 3, "ViewMode", kOctet, 1, 1, "DimStyle", nullptr, OPS(ViewMode)},
        {25, "DimensionStyle", 4, "SymmetryMode", kOctet, 2, 1, "DimStyle", nullptr, OPS(SymmetryMode)},
        {27, "DimensionStyle", 5, "ChamferRepType", kInt, 3, 1, "DimStyle", nullptr, OPS(ChamferRepType)},
        {29, "DimensionStyle", 6, "ChamferValFormat", kInt, 4, 1, "DimStyle", nullptr, OPS(ChamferValFormat)},
        {31, "DimensionStyle", 7, "ValueSide", kOctet, 3, 1, "DimStyle", nullptr, OPS(ValueSide)},
        {33, "DimensionStyle", 8, "AutoMode", kOctet, 4, 1, "DimStyle", nullptr, OPS(AutoMode)},
        {35, "DimensionStyle", 9, "DimensionNullFlag", kOctet, 5, 1, "DimStyle", nullptr, OPS(DimensionNullFlag)},
        {37, "DimensionStyle", 11, "GeometricAngleMode", kInt, 5, 1, "DimStyle", nullptr, OPS(GeometricAngleMode)},
        {39, "DimensionStyle", 10, "ExtLine3DFlag", kOctet, 6, 1, "DimStyle", nullptr, OPS(ExtLine3DFlag)},
        // "DimCumul" (41 and 42 are the cumulation pair).
        {43, "DimCumulate", 1, "ZeroDisplay", kOctet, 1, 1, "DimCumul", nullptr, OPS(ZeroDisplay)},
        {45, "DimCumulate", 2, "NegativeValue", kInt, 1, 1, "DimCumul", nullptr, OPS(NegativeValue)},
        // "DimLine" of the lines early object.
        {47, "DimensionLine", 1, "Symbol1", kInt, 1, 1, "DimLine", nullptr, OPS(Symbol1)},
        {49, "DimensionLine", 2, "SymbColor1", kInt, 2, 1, "DimLine", nullptr, OPS(SymbColor1)},
        {51, "DimensionLine", 3, "SymbThick1", kDouble, 1, 1, "DimLine", nullptr, OPS(SymbThick1)},
        {53, "DimensionLine", 4, "Symbol2", kInt, 3, 1, "DimLine", nullptr, OPS(Symbol2)},
        {55, "DimensionLine", 5, "SymbColor2", kInt, 4, 1, "DimLine", nullptr, OPS(SymbColor2)},
        {57, "DimensionLine", 6, "SymbThick2", kDouble, 2, 1, "DimLine", nullptr, OPS(SymbThick2)},
        {59, "DimensionLine", 7, "Representation", kOctet, 1, 1, "DimLine", nullptr, OPS(Representation)},
        {61, "DimensionLine", 8, "Color", kInt, 5, 1, "DimLine", nullptr, OPS(Color)},
        {63, "DimensionLine", 9, "Thickness", kDouble, 3, 1, "DimLine", nullptr, OPS(Thickness)},
        {65, "DimensionLine", 10, "Orientation", kOctet, 2, 1, "DimLine", nullptr, OPS(Orientation)},
        {67, "DimensionLine", 11, "Reference", kOctet, 3, 1, "DimLine", nullptr, OPS(Reference)},
        {69, "DimensionLine", 12, "PositioningMode", kInt, 6, 1, "DimLine", nullptr, OPS(PositioningMode)},
        {71, "DimensionLine", 13, "Angle", kDouble, 4, 1, "DimLine", nullptr, OPS(Angle)},
        {73, "DimensionLine", 14, "SymbolMode", kOctet, 4, 1, "DimLine", nullptr, OPS(SymbolMode)},
        {75, "DimensionLine", 15, "PositioningShift", kDouble, 5, 1, "DimLine", nullptr, OPS(PositioningShift)},
        {77, "DimensionLine", 16, "PositioningDomain", kInt, 7, 1, "DimLine", nullptr, OPS(PositioningDomain)},
        {79, "DimensionLine", 17, "DimLineType", kInt, 8, 1, "DimLine", nullptr, OPS(DimLineType)},
        {81, "DimensionLine", 18, "OverrunLength", kDouble, 6, 1, "DimLine", nullptr, OPS(OverrunLength)},
        {83, "DimensionLine", 19, "OverrunSide", kInt, 9, 1, "DimLine", nullptr, OPS(OverrunSide)},
        {85, "DimensionLine", 20, "IsForshorten", kOctet, 5, 1, "DimLine", nullptr, OPS(IsForshorten)},
        {87, "DimensionLine", 21, "LeaderAngle", kDouble, 7, 1, "DimLine", nullptr, OPS(LeaderAngle)},
        {89, "DimensionLine", 22, "LeaderLength", kDouble, 8, 1, "DimLine", nullptr, OPS(LeaderLength)},
        {91, "DimensionLine", 23, "LeaderSymbolMode", kInt, 10, 1, "DimLine", nullptr, OPS(LeaderSymbolMode)},
        {93, "DimensionLine", 24, "TillCenterMode", kOctet, 6, 1, "DimLine", nullptr, OPS(TillCenterMode)},
        {95, "DimensionLine", 25, "RefAngle", kDouble, 9, 1, "DimLine", nullptr, OPS(RefAngle)},
        // "FShortLine".
        {97, "ForshortenedLine", 1, "ValueLocationMode", kInt, 1, 1, "FShortLine", nullptr, OPS(ValueLocationMode)},
        {99, "ForshortenedLine", 2, "OrientationMode", kInt, 2, 1, "FShortLine", nullptr, OPS(OrientationMode)},
        {101, "ForshortenedLine", 3, "Angle", kDouble, 1, 1, "FShortLine", nullptr, OPS(FShortLineAngle)},
        {103, "ForshortenedLine", 4, "SymbolScale", kDouble, 2, 1, "FShortLine", nullptr, OPS(SymbolScale)},
        {105, "ForshortenedLine", 5, "SymbolRatio", kDouble, 3, 1, "FShortLine", nullptr, OPS(SymbolRatio)},
        {107, "ForshortenedLine", 6, "CenterPointX", kDouble, 4, 1, "FShortLine", nullptr, OPS(CenterPointX)},
        {109, "ForshortenedLine", 7, "CenterPointY", kDouble, 5, 1, "FShortLine", nullptr, OPS(CenterPointY)},
        {111, "ForshortenedLine", 8, "MoveBehavior", kOctet, 1, 1, "FShortLine", nullptr, OPS(MoveBehavior)},
        // "ExtensionLine".
        {113, "ExtensionLine", 1, "Color", kInt, 1, 1, "ExtensionLine", nullptr, OPS(ExtensionLineColor)},
        {115, "ExtensionLine", 2, "free1", kInt, 3, 1, "ExtensionLine", nullptr, OPS(free1)},
        {117, "ExtensionLine", 3, "free2", kInt, 4, 1, "ExtensionLine", nullptr, OPS(free2)},
        {119, "ExtensionLine", 4, "Thickness", kDouble, 1, 1, "ExtensionLine", nullptr, OPS(ExtensionLineThickness)},
        {121, "ExtensionLine", 5, "OverRun", kDouble, 2, 1, "ExtensionLine", nullptr, OPS(OverRun)},
        {123, "ExtensionLine", 6, "Gap", kDouble, 3, 1, "ExtensionLine", nullptr, OPS(Gap)},
        {125, "ExtensionLine", 7, "ExtensionLineType", kOctet, 1, 1, "ExtensionLine", nullptr, OPS(ExtensionLineType)},
        {127, "ExtensionLine", 8, "HaveFunnel", kOctet, 2, 1, "ExtensionLine", nullptr, OPS(HaveFunnel)},
        {129, "ExtensionLine", 9, "LeftExtLineHide", kOctet, 3, 1, "ExtensionLine", nullptr, OPS(LeftExtLineHide)},
        {131, "ExtensionLine", 10, "RightExtLineHide", kOctet, 4, 1, "ExtensionLine", nullptr, OPS(RightExtLineHide)},
        {133, "ExtensionLine", 11, "LeftExtLineGap", kDouble, 4, 1, "ExtensionLine", nullptr, OPS(LeftExtLineGap)},
        {135, "ExtensionLine", 12, "RightExtLineGap", kDouble, 5, 1, "ExtensionLine", nullptr, OPS(RightExtLineGap)},
        {137, "ExtensionLine", 13, "LeftExtLineORun", kDouble, 6, 1, "ExtensionLine", nullptr, OPS(LeftExtLineORun)},
        {139, "ExtensionLine", 14, "RightExtLineORun", kDouble, 7, 1, "ExtensionLine", nullptr, OPS(RightExtLineORun)},
        {141, "ExtensionLine", 15, "ExtensionSlant", kDouble, 8, 1, "ExtensionLine", nullptr, OPS(ExtensionSlant)},
        {143, "ExtensionLine", 16, "LeftExtLine3DGap", kDouble, 9, 1, "ExtensionLine", nullptr, OPS(LeftExtLine3DGap)},
        {145, "ExtensionLine", 17, "RightExtLine3DGap", kDouble, 10, 1, "ExtensionLine", nullptr,
         OPS(RightExtLine3DGap)},
        // The gap lists: left or right.
        {147, "ExtensionLineGap", 1, "NbGap", kInt, 1, 1, "LeftGapList", "RightGapList", OPS(NbGap)},
        {149, "ExtensionLineGap", 2, "GapPointList", kDouble, 1, 1, "LeftGapList", "RightGapList", OPS(GapPointList)},
        // "DimValChfFmt" of the value early object.
        {151, "DimChamfValue", 1, "MainUnit", kOctet, 1, 1, "DimValChfFmt", nullptr, OPS(MainUnit)},
        {153, "DimChamfValue", 2, "DualUnit", kOctet, 2, 1, "DimValChfFmt", nullptr, OPS(DualUnit)},
        {155, "DimChamfValue", 3, "MainPrecision", kDouble, 1, 1, "DimValChfFmt", nullptr, OPS(MainPrecision)},
        {157, "DimChamfValue", 4, "DualPrecision", kDouble, 2, 1, "DimValChfFmt", nullptr, OPS(DualPrecision)},
        {159, "DimChamfValue", 5, "MainType", kOctet, 3, 1, "DimValChfFmt", nullptr, OPS(MainType)},
        {161, "DimChamfValue", 6, "DualType", kOctet, 4, 1, "DimValChfFmt", nullptr, OPS(DualType)},
        {163, "DimChamfValue", 7, "MainNumDescrFmt", kOctet, 5, 1, "DimValChfFmt", nullptr, OPS(MainNumDescrFmt)},
        {165, "DimChamfValue", 8, "DualNumDescrFmt", kOctet, 6, 1, "DimValChfFmt", nullptr, OPS(DualNumDescrFmt)},
        {167, "DimChamfValue", 9, "MainNumDispFact", kOctet, 7, 1, "DimValChfFmt", nullptr, OPS(MainNumDispFact)},
        {169, "DimChamfValue", 10, "DualNumDispFact", kOctet, 8, 1, "DimValChfFmt", nullptr, OPS(DualNumDispFact)},
        // "DimValStyle"; the two descriptions have three octets each.
        {171, "DimValueStyle", 1, "ScoringDescription", kOctet, 1, 3, "DimValStyle", nullptr, OPS(ScoringDescription)},
        {173, "DimValueStyle", 2, "Orientation", kOctet, 4, 1, "DimValStyle", nullptr, OPS(ValueOrientation)},
        {175, "DimValueStyle", 3, "Reference", kOctet, 5, 1, "DimValStyle", nullptr, OPS(ValueReference)},
        {177, "DimValueStyle", 4, "FrameDescription", kOctet, 6, 3, "DimValStyle", nullptr, OPS(FrameDescription)},
        {179, "DimValueStyle", 5, "Angle", kDouble, 1, 1, "DimValStyle", nullptr, OPS(ValueAngle)},
        {181, "DimValueStyle", 6, "Version", kInt, 1, 1, "DimValStyle", nullptr, OPS(ValueVersion)},
        {183, "DimValueStyle", 7, "DualValueDisplay", kOctet, 9, 1, "DimValStyle", nullptr, OPS(DualValueDisplay)},
        {185, "DimValueStyle", 8, "Bold", kOctet, 10, 1, "DimValStyle", nullptr, OPS(Bold)},
        {187, "DimValueStyle", 9, "Italic", kOctet, 11, 1, "DimValStyle", nullptr, OPS(Italic)},
        {189, "DimValueStyle", 10, "BlankingMode", kOctet, 12, 1, "DimValStyle", nullptr, OPS(BlankingMode)},
        // The value components: main or dual; Texts has eight strings.
        {191, "DimValueComponent", 1, "PoliceName", kString, 1, 1, "DimValCompMain", "DimValCompDual", OPS(PoliceName)},
        {193, "DimValueComponent", 2, "Unit", kOctet, 1, 1, "DimValCompMain", "DimValCompDual", OPS(Unit)},
        {195, "DimValueComponent", 3, "Precision", kDouble, 1, 1, "DimValCompMain", "DimValCompDual", OPS(Precision)},
        {197, "DimValueComponent", 4, "Size", kDouble, 2, 1, "DimValCompMain", "DimValCompDual", OPS(Size)},
        {199, "DimValueComponent", 5, "Spacing", kDouble, 3, 1, "DimValCompMain", "DimValCompDual", OPS(Spacing)},
        {201, "DimValueComponent", 6, "Texts", kString, 2, 8, "DimValCompMain", "DimValCompDual", OPS(Texts)},
        {203, "DimValueComponent", 7, "Type", kOctet, 2, 1, "DimValCompMain", "DimValCompDual", OPS(Type)},
        {205, "DimValueComponent", 8, "TextColor", kInt, 1, 1, "DimValCompMain", "DimValCompDual", OPS(TextColor)},
        {207, "DimValueComponent", 9, "Angle", kDouble, 4, 1, "DimValCompMain", "DimValCompDual", OPS(Slant)},
        {209, "DimValueComponent", 10, "NumDescrFmt", kOctet, 3, 1, "DimValCompMain", "DimValCompDual",
         OPS(NumDescrFmt)},
        {211, "DimValueComponent", 11, "DisplayFact", kOctet, 4, 1, "DimValCompMain", "DimValCompDual",
         OPS(DisplayFact)},
        {213, "DimValueComponent", 12, "Ratio", kDouble, 5, 1, "DimValCompMain", "DimValCompDual", OPS(Ratio)},
        // The tolerances: main or dual.
        {215, "DimTolerance", 1, "LowerValue", kDouble, 1, 1, "DimTolMain", "DimTolDual", OPS(LowerValue)},
        {217, "DimTolerance", 2, "UpperValue", kDouble, 2, 1, "DimTolMain", "DimTolDual", OPS(UpperValue)},
        {219, "DimTolerance", 3, "DisplayMode", kInt, 1, 1, "DimTolMain", "DimTolDual", OPS(DisplayMode)},
        {221, "DimTolerance", 4, "ToleranceType", kOctet, 1, 1, "DimTolMain", "DimTolDual", OPS(ToleranceType)},
        {223, "DimTolerance", 5, "ConvertMode", kOctet, 2, 1, "DimTolMain", "DimTolDual", OPS(ConvertMode)},
        {225, "DimTolerance", 6, "FirstAlphaTol", kString, 1, 1, "DimTolMain", "DimTolDual", OPS(FirstAlphaTol)},
        {227, "DimTolerance", 7, "SecondAlphaTol", kString, 2, 1, "DimTolMain", "DimTolDual", OPS(SecondAlphaTol)},
        {229, "DimTolerance", 8, "NoDescr", kOctet, 3, 1, "DimTolMain", "DimTolDual", OPS(NoDescr)},
        // "Funnel" of the lines early object.
        {231, "Funnel", 1, "FunnelMode", kInt, 1, 1, "Funnel", nullptr, OPS(FunnelMode)},
        {233, "Funnel", 2, "FunnelSide", kInt, 2, 1, "Funnel", nullptr, OPS(FunnelSide)},
        {235, "Funnel", 3, "Angle", kDouble, 1, 1, "Funnel", nullptr, OPS(FunnelAngle)},
        {237, "Funnel", 4, "Height", kDouble, 2, 1, "Funnel", nullptr, OPS(Height)},
        {239, "Funnel", 5, "Width", kDouble, 3, 1, "Funnel", nullptr, OPS(Width)},
        // "DimMath".
        {241, "DimMath", 1, "ExtLinePt1X", kDouble, 1, 1, "DimMath", nullptr, OPS(ExtLinePt1X)},
        {243, "DimMath", 2, "ExtLinePt1Y", kDouble, 2, 1, "DimMath", nullptr, OPS(ExtLinePt1Y)},
        {245, "DimMath", 3, "ExtLinePt2X", kDouble, 3, 1, "DimMath", nullptr, OPS(ExtLinePt2X)},
        {247, "DimMath", 4, "ExtLinePt2Y", kDouble, 4, 1, "DimMath", nullptr, OPS(ExtLinePt2Y)},
        {249, "DimMath", 5, "ExtLinePtCX", kDouble, 5, 1, "DimMath", nullptr, OPS(ExtLinePtCX)},
        {251, "DimMath", 6, "ExtLinePtCY", kDouble, 6, 1, "DimMath", nullptr, OPS(ExtLinePtCY)},
        {253, "DimMath", 7, "DimLinePt1X", kDouble, 7, 1, "DimMath", nullptr, OPS(DimLinePt1X)},
        {255, "DimMath", 8, "DimLinePt1Y", kDouble, 8, 1, "DimMath", nullptr, OPS(DimLinePt1Y)},
        {257, "DimMath", 9, "DimLinePt2X", kDouble, 9, 1, "DimMath", nullptr, OPS(DimLinePt2X)},
        {259, "DimMath", 10, "DimLinePt2Y", kDouble, 10, 1, "DimMath", nullptr, OPS(DimLinePt2Y)},
        {261, "DimMath", 11, "DimLinePtCX", kDouble, 11, 1, "DimMath", nullptr, OPS(DimLinePtCX)},
        {263, "DimMath", 12, "DimLinePtCY", kDouble, 12, 1, "DimMath", nullptr, OPS(DimLinePtCY)},
        {265, "DimMath", 13, "DecimalValue", kDouble, 13, 1, "DimMath", nullptr, OPS(DecimalValue)},
        {267, "DimMath", 14, "LeftExtLineVisu", kOctet, 1, 1, "DimMath", nullptr, OPS(LeftExtLineVisu)},
        {269, "DimMath", 15, "RightExtLineVisu", kOctet, 2, 1, "DimMath", nullptr, OPS(RightExtLineVisu)},
        {271, "DimMath", 16, "ExtLineLine3D1", kOctet, 3, 1, "DimMath", nullptr, OPS(ExtLineLine3D1)},
        {273, "DimMath", 17, "ExtLineLine3D2", kOctet, 4, 1, "DimMath", nullptr, OPS(ExtLineLine3D2)},
        {275, "DimMath", 18, "ExtLine3DPt1X", kDouble, 14, 1, "DimMath", nullptr, OPS(ExtLine3DPt1X)},
        {277, "DimMath", 19, "ExtLine3DPt1Y", kDouble, 15, 1, "DimMath", nullptr, OPS(ExtLine3DPt1Y)},
        {279, "DimMath", 20, "ExtLine3DPt1Z", kDouble, 16, 1, "DimMath", nullptr, OPS(ExtLine3DPt1Z)},
        {281, "DimMath", 21, "ExtLine3DPt2X", kDouble, 17, 1, "DimMath", nullptr, OPS(ExtLine3DPt2X)},
        {283, "DimMath", 22, "ExtLine3DPt2Y", kDouble, 18, 1, "DimMath", nullptr, OPS(ExtLine3DPt2Y)},
        {285, "DimMath", 23, "ExtLine3DPt2Z", kDouble, 19, 1, "DimMath", nullptr, OPS(ExtLine3DPt2Z)},
        // "DimValInst" of the value early object.
        {287, "DimValueInstance", 1, "HaveDimMainValue", kOctet, 1, 1, "DimValInst", nullptr, OPS(HaveDimMainValue)},
        {289, "DimValueInstance", 2, "HaveDimDualValue", kOctet, 2, 1, "DimValInst", nullptr, OPS(HaveDimDualValue)},
        {291, "DimValueInstance", 3, "free", kDouble, 1, 1, "DimValInst", nullptr, OPS(freeValue)},
        {293, "DimValueInstance", 4, "FakeMode", kOctet, 3, 1, "DimValInst", nullptr, OPS(FakeMode)},
        {295, "DimValueInstance", 5, "FakeMainValue", kString, 1, 1, "DimValInst", nullptr, OPS(FakeMainValue)},
        {297, "DimValueInstance", 6, "FakeDualValue", kString, 2, 1, "DimValInst", nullptr, OPS(FakeDualValue)},
        {299, "DimValueInstance", 7, "DecValX", kDouble, 2, 1, "DimValInst", nullptr, OPS(DecValX)},
        {301, "DimValueInstance", 8, "DecValY", kDouble, 3, 1, "DimValInst", nullptr, OPS(DecValY)},
    };
    // The table lives to the end of the program, so callers may keep references to its rows.
    return rows;
}

#undef OPS
