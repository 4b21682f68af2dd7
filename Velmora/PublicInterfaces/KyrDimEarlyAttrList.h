// The stored attributes of a dimension's early blocks, described once. Every list below names the attributes of
// one structure, each with:
//   A(Structure, Position, Attribute, Operation, ValueType, SlotIndex, SlotCount, Arguments, Implementation)
// - Position: the attribute's place in its descriptor table (1-based); the descriptor tables are filled by it.
// - Operation: the name of the dimension model's Get and Set pair; the lists run in the model's order of
//   operations (which, in "DimensionStyle", takes GeometricAngleMode before ExtLine3DFlag).
// - ValueType: Int (1), Double (2), String (3), Link (4), Component (5), Octet (6).
// - Arguments: None, MainDual (main/dual flag), LeftRight (left/right flag), Element (0-based element index),
//   ElementMainDual (element index, then the main/dual flag).
// - Implementation: Plain (the common pattern), OwnGet (the Get is written by hand) or Own (both are).
// The descriptor tables, the dimension model interface and its implementation are all expanded from these
// lists, so positions, slots, value types and the order of operations cannot drift apart.
#pragma once

// Structures: S(Structure, EarlyObject, FirstBlock, SecondBlock, NbIntegers, NbDoubles, NbStrings, NbLinks,
// NbComponents, NbOctets). A structure stored under two names gives the main (or left) block first; a structure
// with one block names it twice. The counts are the slots a block has per value type.
#define KYR_DIMEARLY_STRUCTURES(S)                                                    \
    S(DimensionInstance, Dimension, "DimInst", "DimInst", 2, 2, 0, 1, 2, 2)           \
    S(DimensionStyle, Dimension, "DimStyle", "DimStyle", 5, 0, 0, 0, 0, 6)            \
    S(DimCumulate, Dimension, "DimCumul", "DimCumul", 1, 0, 0, 0, 0, 1)               \
    S(DimensionLine, Lines, "DimLine", "DimLine", 10, 9, 0, 0, 0, 6)                  \
    S(ForshortenedLine, Lines, "FShortLine", "FShortLine", 2, 5, 0, 0, 0, 1)          \
    S(ExtensionLine, Lines, "ExtensionLine", "ExtensionLine", 4, 10, 0, 0, 0, 4)      \
    S(ExtensionLineGap, Lines, "LeftGapList", "RightGapList", 1, 1, 0, 0, 0, 0)       \
    S(Funnel, Lines, "Funnel", "Funnel", 2, 3, 0, 0, 0, 0)                            \
    S(DimMath, Lines, "DimMath", "DimMath", 0, 19, 0, 0, 0, 4)                        \
    S(DimValueInstance, Value, "DimValInst", "DimValInst", 0, 3, 2, 0, 0, 3)          \
    S(DimValueStyle, Value, "DimValStyle", "DimValStyle", 1, 2, 0, 0, 0, 12)          \
    S(DimValueComponent, Value, "DimValCompMain", "DimValCompDual", 1, 5, 9, 0, 0, 4) \
    S(DimTolerance, Value, "DimTolMain", "DimTolDual", 1, 2, 2, 0, 0, 3)              \
    S(DimChamfValue, Value, "DimValChfFmt", "DimValChfFmt", 0, 2, 0, 0, 0, 8)

// Expanding the list with KYR_DIMEARLY_COUNT_ONE gives 0 +1 +1 and so on, here 9, which sizes the
// table's descriptor array. The accessors index that array with Position - 1, so the positions
// must cover 1 to the number of rows without a gap or duplicate. Constraint is the one attribute
// in these lists marked Own: a change to its slot or type must also be checked against its
// handwritten Get and Set.
#define KYR_DIMEARLY_DimensionInstance(A)                                                 \
    A(DimensionInstance, 1, DimType, DimType, Int, 1, 1, None, Plain)                     \
    A(DimensionInstance, 2, CreationType, CreationType, Int, 2, 1, None, Plain)           \
    A(DimensionInstance, 3, VecDirProjX, VecDirProjX, Double, 1, 1, None, Plain)          \
    A(DimensionInstance, 4, VecDirProjY, VecDirProjY, Double, 2, 1, None, Plain)          \
    A(DimensionInstance, 5, Constraint, Constraint, Link, 1, 1, None, Own)                \
    A(DimensionInstance, 6, DimensionLines, DimensionLines, Component, 1, 1, None, Plain) \
    A(DimensionInstance, 7, DimensionValue, DimensionValue, Component, 2, 1, None, Plain) \
    A(DimensionInstance, 8, AngleSector, AngleSector, Octet, 1, 1, None, Plain)           \
    A(DimensionInstance, 9, DiameterOneSymbol, DiameterOneSymbol, Octet, 2, 1, None, Plain)

// The last two rows stand out of position order, and their Position numbers must not be swapped to
// tidy them. ExtLine3DFlag() reads _descriptors[9] and GeometricAngleMode() reads
// _descriptors[10], whatever the row order. A loop over GetDescriptor(1) to GetDescriptor(11)
// therefore meets the two in the opposite order to an expansion of this list.
#define KYR_DIMEARLY_DimensionStyle(A)                                                    \
    A(DimensionStyle, 1, Version, Version, Int, 1, 1, None, Plain)                        \
    A(DimensionStyle, 2, RepMode, RepMode, Int, 2, 1, None, Plain)                        \
    A(DimensionStyle, 3, ViewMode, ViewMode, Octet, 1, 1, None, Plain)                    \
    A(DimensionStyle, 4, SymmetryMode, SymmetryMode, Octet, 2, 1, None, Plain)            \
    A(DimensionStyle, 5, ChamferRepType, ChamferRepType, Int, 3, 1, None, Plain)          \
    A(DimensionStyle, 6, ChamferValFormat, ChamferValFormat, Int, 4, 1, None, Plain)      \
    A(DimensionStyle, 7, ValueSide, ValueSide, Octet, 3, 1, None, Plain)                  \
    A(DimensionStyle, 8, AutoMode, AutoMode, Octet, 4, 1, None, Plain)                    \
    A(DimensionStyle, 9, DimensionNullFlag, DimensionNullFlag, Octet, 5, 1, None, Plain)  \
    A(DimensionStyle, 11, GeometricAngleMode, GeometricAngleMode, Int, 5, 1, None, Plain) \
    A(DimensionStyle, 10, ExtLine3DFlag, ExtLine3DFlag, Octet, 6, 1, None, Plain)

// Slots are numbered separately for each value type, so both rows rightly have slot 1: ZeroDisplay
// is the first octet and NegativeValue the first integer of the block. A slot index means nothing
// without the value type beside it.
#define KYR_DIMEARLY_DimCumulate(A)                                       \
    A(DimCumulate, 1, ZeroDisplay, ZeroDisplay, Octet, 1, 1, None, Plain) \
    A(DimCumulate, 2, NegativeValue, NegativeValue, Int, 1, 1, None, Plain)

// The 25 rows fill the block exactly: 10 integers, 9 doubles and 6 octets. A new row needs the
// next position, the next free slot of its type, and a higher count for that type in
// KYR_DIMEARLY_STRUCTURES, where the counts are separate numbers. For example, another double
// would be position 26, slot 10, with the count raised from 9 to 10. Don't put a line comment on a
// row: the trailing backslash joins the next line to it, and the following rows would vanish into
// the comment.
#define KYR_DIMEARLY_DimensionLine(A)                                                   \
    A(DimensionLine, 1, Symbol1, Symbol1, Int, 1, 1, None, Plain)                       \
    A(DimensionLine, 2, SymbColor1, SymbColor1, Int, 2, 1, None, Plain)                 \
    A(DimensionLine, 3, SymbThick1, SymbThick1, Double, 1, 1, None, Plain)              \
    A(DimensionLine, 4, Symbol2, Symbol2, Int, 3, 1, None, Plain)                       \
    A(DimensionLine, 5, SymbColor2, SymbColor2, Int, 4, 1, None, Plain)                 \
    A(DimensionLine, 6, SymbThick2, SymbThick2, Double, 2, 1, None, Plain)              \
    A(DimensionLine, 7, Representation, Representation, Octet, 1, 1, None, Plain)       \
    A(DimensionLine, 8, Color, Color, Int, 5, 1, None, Plain)                           \
    A(DimensionLine, 9, Thickness, Thickness, Double, 3, 1, None, Plain)                \
    A(DimensionLine, 10, Orientation, Orientation, Octet, 2, 1, None, Plain)            \
    A(DimensionLine, 11, Reference, Reference, Octet, 3, 1, None, Plain)                \
    A(DimensionLine, 12, PositioningMode, PositioningMode, Int, 6, 1, None, Plain)      \
    A(DimensionLine, 13, Angle, Angle, Double, 4, 1, None, Plain)                       \
    A(DimensionLine, 14, SymbolMode, SymbolMode, Octet, 4, 1, None, Plain)              \
    A(DimensionLine, 15, PositioningShift, PositioningShift, Double, 5, 1, None, Plain) \
    A(DimensionLine, 16, PositioningDomain, PositioningDomain, Int, 7, 1, None, Plain)  \
    A(DimensionLine, 17, DimLineType, DimLineType, Int, 8, 1, None, Plain)              \
    A(DimensionLine, 18, OverrunLength, OverrunLength, Double, 6, 1, None, Plain)       \
    A(DimensionLine, 19, OverrunSide, OverrunSide, Int, 9, 1, None, Plain)              \
    A(DimensionLine, 20, IsForshorten, IsForshorten, Octet, 5, 1, None, Plain)          \
    A(DimensionLine, 21, LeaderAngle, LeaderAngle, Double, 7, 1, None, Plain)           \
    A(DimensionLine, 22, LeaderLength, LeaderLength, Double, 8, 1, None, Plain)         \
    A(DimensionLine, 23, LeaderSymbolMode, LeaderSymbolMode, Int, 10, 1, None, Plain)   \
    A(DimensionLine, 24, TillCenterMode, TillCenterMode, Octet, 6, 1, None, Plain)      \
    A(DimensionLine, 25, RefAngle, RefAngle, Double, 9, 1, None, Plain)

// Attribute names the accessor and need only be unique within its structure, because each table is
// a class of its own. Operation names a Get and Set pair of the one dimension model, so it has to
// differ across all the lists. Angle shows both: DimensionLine keeps the plain operation name,
// while this list uses FShortLineAngle, and the value style, value component and funnel use
// ValueAngle, Slant and FunnelAngle.
#define KYR_DIMEARLY_ForshortenedLine(A)                                                 \
    A(ForshortenedLine, 1, ValueLocationMode, ValueLocationMode, Int, 1, 1, None, Plain) \
    A(ForshortenedLine, 2, OrientationMode, OrientationMode, Int, 2, 1, None, Plain)     \
    A(ForshortenedLine, 3, Angle, FShortLineAngle, Double, 1, 1, None, Plain)            \
    A(ForshortenedLine, 4, SymbolScale, SymbolScale, Double, 2, 1, None, Plain)          \
    A(ForshortenedLine, 5, SymbolRatio, SymbolRatio, Double, 3, 1, None, Plain)          \
    A(ForshortenedLine, 6, CenterPointX, CenterPointX, Double, 4, 1, None, Plain)        \
    A(ForshortenedLine, 7, CenterPointY, CenterPointY, Double, 5, 1, None, Plain)        \
    A(ForshortenedLine, 8, MoveBehavior, MoveBehavior, Octet, 1, 1, None, Plain)

// Integer slot 2 has no row: Color takes slot 1, free1 slot 3 and free2 slot 4. The block still
// has 4 integers, so the count must stay 4 and the later slots must not be closed up. Renumbering
// free1 to 2 would make it read another slot of blocks already stored. The 17 rows thus describe
// 17 of the block's 18 slots.
#define KYR_DIMEARLY_ExtensionLine(A)                                                   \
    A(ExtensionLine, 1, Color, ExtensionLineColor, Int, 1, 1, None, Plain)              \
    A(ExtensionLine, 2, free1, free1, Int, 3, 1, None, Plain)                           \
    A(ExtensionLine, 3, free2, free2, Int, 4, 1, None, Plain)                           \
    A(ExtensionLine, 4, Thickness, ExtensionLineThickness, Double, 1, 1, None, Plain)   \
    A(ExtensionLine, 5, OverRun, OverRun, Double, 2, 1, None, Plain)                    \
    A(ExtensionLine, 6, Gap, Gap, Double, 3, 1, None, Plain)                            \
    A(ExtensionLine, 7, ExtensionLineType, ExtensionLineType, Octet, 1, 1, None, Plain) \
    A(ExtensionLine, 8, HaveFunnel, HaveFunnel, Octet, 2, 1, None, Plain)               \
    A(ExtensionLine, 9, LeftExtLineHide, LeftExtLineHide, Octet, 3, 1, None, Plain)     \
    A(ExtensionLine, 10, RightExtLineHide, RightExtLineHide, Octet, 4, 1, None, Plain)  \
    A(ExtensionLine, 11, LeftExtLineGap, LeftExtLineGap, Double, 4, 1, None, Plain)     \
    A(ExtensionLine, 12, RightExtLineGap, RightExtLineGap, Double, 5, 1, None, Plain)   \
    A(ExtensionLine, 13, LeftExtLineORun, LeftExtLineORun, Double, 6, 1, None, Plain)   \
    A(ExtensionLine, 14, RightExtLineORun, RightExtLineORun, Double, 7, 1, None, Plain) \
    A(ExtensionLine, 15, ExtensionSlant, ExtensionSlant, Double, 8, 1, None, Plain)     \
    A(ExtensionLine, 16, LeftExtLine3DGap, LeftExtLine3DGap, Double, 9, 1, None, Plain) \
    A(ExtensionLine, 17, RightExtLine3DGap, RightExtLine3DGap, Double, 10, 1, None, Plain)

// One descriptor serves both sides, since the left/right flag selects the block and not the slot.
// NbGap is integer slot 1 in "LeftGapList" and again integer slot 1 in "RightGapList". The counts
// in KYR_DIMEARLY_STRUCTURES are for one of these blocks, not for the pair.
#define KYR_DIMEARLY_ExtensionLineGap(A)                              \
    A(ExtensionLineGap, 1, NbGap, NbGap, Int, 1, 1, LeftRight, Plain) \
    A(ExtensionLineGap, 2, GapPointList, GapPointList, Double, 1, 1, LeftRight, Plain)

// Main and dual values share the single block "DimValChfFmt", so each has its own attribute and
// slot, and no row takes the main/dual flag. The octets alternate, main in the odd slots and dual
// in the even ones: MainType is 3 and DualType is 4. This differs from DimValueComponent and
// DimTolerance, where the flag picks one of two blocks with the same layout.
#define KYR_DIMEARLY_DimChamfValue(A)                                               \
    A(DimChamfValue, 1, MainUnit, MainUnit, Octet, 1, 1, None, Plain)               \
    A(DimChamfValue, 2, DualUnit, DualUnit, Octet, 2, 1, None, Plain)               \
    A(DimChamfValue, 3, MainPrecision, MainPrecision, Double, 1, 1, None, Plain)    \
    A(DimChamfValue, 4, DualPrecision, DualPrecision, Double, 2, 1, None, Plain)    \
    A(DimChamfValue, 5, MainType, MainType, Octet, 3, 1, None, Plain)               \
    A(DimChamfValue, 6, DualType, DualType, Octet, 4, 1, None, Plain)               \
    A(DimChamfValue, 7, MainNumDescrFmt, MainNumDescrFmt, Octet, 5, 1, None, Plain) \
    A(DimChamfValue, 8, DualNumDescrFmt, DualNumDescrFmt, Octet, 6, 1, None, Plain) \
    A(DimChamfValue, 9, MainNumDispFact, MainNumDispFact, Octet, 7, 1, None, Plain) \
    A(DimChamfValue, 10, DualNumDispFact, DualNumDispFact, Octet, 8, 1, None, Plain)

// An Element row covers a run of slots, and element e lies at SlotIndex + e. FrameDescription
// starts at octet 6 with 3 slots, so its elements 0, 1 and 2 are octets 6, 7 and 8, and
// DualValueDisplay follows at 9. Widening a run would shift every later octet. The block has 2
// doubles but only slot 1 is described, so the number of rows or their slots can't stand in for
// the counts.
#define KYR_DIMEARLY_DimValueStyle(A)                                                        \
    A(DimValueStyle, 1, ScoringDescription, ScoringDescription, Octet, 1, 3, Element, Plain) \
    A(DimValueStyle, 2, Orientation, ValueOrientation, Octet, 4, 1, None, Plain)             \
    A(DimValueStyle, 3, Reference, ValueReference, Octet, 5, 1, None, Plain)                 \
    A(DimValueStyle, 4, FrameDescription, FrameDescription, Octet, 6, 3, Element, Plain)     \
    A(DimValueStyle, 5, Angle, ValueAngle, Double, 1, 1, None, Plain)                        \
    A(DimValueStyle, 6, Version, ValueVersion, Int, 1, 1, None, Plain)                       \
    A(DimValueStyle, 7, DualValueDisplay, DualValueDisplay, Octet, 9, 1, None, Plain)        \
    A(DimValueStyle, 8, Bold, Bold, Octet, 10, 1, None, Plain)                               \
    A(DimValueStyle, 9, Italic, Italic, Octet, 11, 1, None, Plain)                           \
    A(DimValueStyle, 10, BlankingMode, BlankingMode, Octet, 12, 1, None, Plain)

// Texts is the one row that takes both an element and the main/dual flag. The flag selects
// "DimValCompMain" or "DimValCompDual", then the element selects the string: element 0 is slot 2
// and element 7 is slot 2 + 7 = 9, the last of the block's 9 strings. Slot 1 belongs to
// PoliceName, so the run can't start earlier. Its Get is handwritten and must be kept in step with
// this row.
#define KYR_DIMEARLY_DimValueComponent(A)                                            \
    A(DimValueComponent, 1, PoliceName, PoliceName, String, 1, 1, MainDual, Plain)   \
    A(DimValueComponent, 2, Unit, Unit, Octet, 1, 1, MainDual, Plain)                \
    A(DimValueComponent, 3, Precision, Precision, Double, 1, 1, MainDual, Plain)     \
    A(DimValueComponent, 4, Size, Size, Double, 2, 1, MainDual, Plain)               \
    A(DimValueComponent, 5, Spacing, Spacing, Double, 3, 1, MainDual, Plain)         \
    A(DimValueComponent, 6, Texts, Texts, String, 2, 8, ElementMainDual, OwnGet)     \
    A(DimValueComponent, 7, Type, Type, Octet, 2, 1, MainDual, Plain)                \
    A(DimValueComponent, 8, TextColor, TextColor, Int, 1, 1, MainDual, Plain)        \
    A(DimValueComponent, 9, Angle, Slant, Double, 4, 1, MainDual, Plain)             \
    A(DimValueComponent, 10, NumDescrFmt, NumDescrFmt, Octet, 3, 1, MainDual, Plain) \
    A(DimValueComponent, 11, DisplayFact, DisplayFact, Octet, 4, 1, MainDual, Plain) \
    A(DimValueComponent, 12, Ratio, Ratio, Double, 5, 1, MainDual, Plain)

// All rows take the main/dual flag, as the two tolerances are stored in separate blocks,
// "DimTolMain" and "DimTolDual", with identical slots. A row added here adds its slot to both
// blocks, yet the count in KYR_DIMEARLY_STRUCTURES goes up by one only.
#define KYR_DIMEARLY_DimTolerance(A)                                                  \
    A(DimTolerance, 1, LowerValue, LowerValue, Double, 1, 1, MainDual, Plain)         \
    A(DimTolerance, 2, UpperValue, UpperValue, Double, 2, 1, MainDual, Plain)         \
    A(DimTolerance, 3, DisplayMode, DisplayMode, Int, 1, 1, MainDual, Plain)          \
    A(DimTolerance, 4, ToleranceType, ToleranceType, Octet, 1, 1, MainDual, Plain)    \
    A(DimTolerance, 5, ConvertMode, ConvertMode, Octet, 2, 1, MainDual, Plain)        \
    A(DimTolerance, 6, FirstAlphaTol, FirstAlphaTol, String, 1, 1, MainDual, Plain)   \
    A(DimTolerance, 7, SecondAlphaTol, SecondAlphaTol, String, 2, 1, MainDual, Plain) \
    A(DimTolerance, 8, NoDescr, NoDescr, Octet, 3, 1, MainDual, Plain)

// The integer rows come before the doubles, and the slot number restarts with the type: position 3
// is double slot 1. Position and slot are therefore not interchangeable, even in a list this
// short.
#define KYR_DIMEARLY_Funnel(A)                                   \
    A(Funnel, 1, FunnelMode, FunnelMode, Int, 1, 1, None, Plain) \
    A(Funnel, 2, FunnelSide, FunnelSide, Int, 2, 1, None, Plain) \
    A(Funnel, 3, Angle, FunnelAngle, Double, 1, 1, None, Plain)  \
    A(Funnel, 4, Height, Height, Double, 2, 1, None, Plain)      \
    A(Funnel, 5, Width, Width, Double, 3, 1, None, Plain)

// The four octets at positions 14 to 17 interrupt the doubles, which resume at position 18 with
// slot 14. From there on the double slot is the position less 4, so ExtLine3DPt2Z at position 23
// is slot 19, the last one. Before the octets, position and double slot are equal.
#define KYR_DIMEARLY_DimMath(A)                                                  \
    A(DimMath, 1, ExtLinePt1X, ExtLinePt1X, Double, 1, 1, None, Plain)           \
    A(DimMath, 2, ExtLinePt1Y, ExtLinePt1Y, Double, 2, 1, None, Plain)           \
    A(DimMath, 3, ExtLinePt2X, ExtLinePt2X, Double, 3, 1, None, Plain)           \
    A(DimMath, 4, ExtLinePt2Y, ExtLinePt2Y, Double, 4, 1, None, Plain)           \
    A(DimMath, 5, ExtLinePtCX, ExtLinePtCX, Double, 5, 1, None, Plain)           \
    A(DimMath, 6, ExtLinePtCY, ExtLinePtCY, Double, 6, 1, None, Plain)           \
    A(DimMath, 7, DimLinePt1X, DimLinePt1X, Double, 7, 1, None, Plain)           \
    A(DimMath, 8, DimLinePt1Y, DimLinePt1Y, Double, 8, 1, None, Plain)           \
    A(DimMath, 9, DimLinePt2X, DimLinePt2X, Double, 9, 1, None, Plain)           \
    A(DimMath, 10, DimLinePt2Y, DimLinePt2Y, Double, 10, 1, None, Plain)         \
    A(DimMath, 11, DimLinePtCX, DimLinePtCX, Double, 11, 1, None, Plain)         \
    A(DimMath, 12, DimLinePtCY, DimLinePtCY, Double, 12, 1, None, Plain)         \
    A(DimMath, 13, DecimalValue, DecimalValue, Double, 13, 1, None, Plain)       \
    A(DimMath, 14, LeftExtLineVisu, LeftExtLineVisu, Octet, 1, 1, None, Plain)   \
    A(DimMath, 15, RightExtLineVisu, RightExtLineVisu, Octet, 2, 1, None, Plain) \
    A(DimMath, 16, ExtLineLine3D1, ExtLineLine3D1, Octet, 3, 1, None, Plain)     \
    A(DimMath, 17, ExtLineLine3D2, ExtLineLine3D2, Octet, 4, 1, None, Plain)     \
    A(DimMath, 18, ExtLine3DPt1X, ExtLine3DPt1X, Double, 14, 1, None, Plain)     \
    A(DimMath, 19, ExtLine3DPt1Y, ExtLine3DPt1Y, Double, 15, 1, None, Plain)     \
    A(DimMath, 20, ExtLine3DPt1Z, ExtLine3DPt1Z, Double, 16, 1, None, Plain)     \
    A(DimMath, 21, ExtLine3DPt2X, ExtLine3DPt2X, Double, 17, 1, None, Plain)     \
    A(DimMath, 22, ExtLine3DPt2Y, ExtLine3DPt2Y, Double, 18, 1, None, Plain)     \
    A(DimMath, 23, ExtLine3DPt2Z, ExtLine3DPt2Z, Double, 19, 1, None, Plain)

// The third row gives the table class an accessor called free(), which hides the C library
// function of that name inside the class. The model's pair for it is named after freeValue
// instead. The attribute still occupies double slot 1, which is why DecValX and DecValY start at
// slot 2.
#define KYR_DIMEARLY_DimValueInstance(A)                                                 \
    A(DimValueInstance, 1, HaveDimMainValue, HaveDimMainValue, Octet, 1, 1, None, Plain) \
    A(DimValueInstance, 2, HaveDimDualValue, HaveDimDualValue, Octet, 2, 1, None, Plain) \
    A(DimValueInstance, 3, free, freeValue, Double, 1, 1, None, Plain)                   \
    A(DimValueInstance, 4, FakeMode, FakeMode, Octet, 3, 1, None, Plain)                 \
    A(DimValueInstance, 5, FakeMainValue, FakeMainValue, String, 1, 1, None, Plain)      \
    A(DimValueInstance, 6, FakeDualValue, FakeDualValue, String, 2, 1, None, Plain)      \
    A(DimValueInstance, 7, DecValX, DecValX, Double, 2, 1, None, Plain)                  \
    A(DimValueInstance, 8, DecValY, DecValY, Double, 3, 1, None, Plain)

// Value-type codes of the descriptors.
#define KYR_DIMEARLY_CODE_Int 1
// The suffix is spelled exactly like the word in the ValueType column, so pasting
// KYR_DIMEARLY_CODE_ to that word yields the number. A new type word needs a matching macro here.
#define KYR_DIMEARLY_CODE_Double 2
// String slots occur only in DimValueInstance, DimValueComponent and DimTolerance; the other
// structures have a string count of 0.
#define KYR_DIMEARLY_CODE_String 3
// Constraint in DimensionInstance is the only attribute with this code.
#define KYR_DIMEARLY_CODE_Link 4
// Used by DimensionLines and DimensionValue, both in DimensionInstance.
#define KYR_DIMEARLY_CODE_Component 5
// The codes 1 to 6 follow the order of the count columns in KYR_DIMEARLY_STRUCTURES, from integers
// to octets. None of them is 0, the initial value of a descriptor's ValueType, so a descriptor
// left at 0 matches no type.
#define KYR_DIMEARLY_CODE_Octet 6
