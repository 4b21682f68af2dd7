// The attribute-level model of a drafting dimension: one Get and one Set per stored attribute of its early
// blocks, the cumulation pair, then the three early objects. The order of the operations is fixed: callers reach
// an operation by its place in the interface. Get answers S_OK, S_FALSE when the slot holds no value, and
// E_UNEXPECTED when the early object is missing; Set answers E_UNEXPECTED when the early object is missing or the
// block cannot be selected, else the host's status. No operation creates a block except SetCumulate.
#pragma once
#include "KyrBaseUnknown.h"
#include "KyrDimEarlyAttrList.h"
#include "KyrSmartPtr.h"
#include "KyrUnicodeString.h"

class KyrIEarlySpec;
class KyrISpecObject;

extern const KyrIID IID_KyrIAnnDimensionModel;

// Value forms of the operations: what a Get fills and what a Set takes, per value type.
#define KYR_DIMMODEL_OUT_Int int&
#define KYR_DIMMODEL_OUT_Double double&
#define KYR_DIMMODEL_OUT_Octet unsigned char&
#define KYR_DIMMODEL_OUT_String KyrUnicodeString&
#define KYR_DIMMODEL_OUT_Link KyrISpecObject*&
#define KYR_DIMMODEL_OUT_Component KyrBaseUnknown*&
#define KYR_DIMMODEL_IN_Int int
#define KYR_DIMMODEL_IN_Double double
#define KYR_DIMMODEL_IN_Octet unsigned char
#define KYR_DIMMODEL_IN_String KyrUnicodeString
#define KYR_DIMMODEL_IN_Link KyrBaseUnknown*
#define KYR_DIMMODEL_IN_Component KyrBaseUnknown*
// Further arguments: the element index comes before the main/dual flag; non-zero flags select the main block or
// the left gap list.
#define KYR_DIMMODEL_ARGS_None
#define KYR_DIMMODEL_ARGS_MainDual , unsigned char iMain
#define KYR_DIMMODEL_ARGS_LeftRight , unsigned char iLeft
#define KYR_DIMMODEL_ARGS_Element , int iIndex
#define KYR_DIMMODEL_ARGS_ElementMainDual , int iIndex, unsigned char iMain

#define KYR_DIMMODEL_GET_SIGNATURE(Scope, Operation, Type, Arguments) \
    HRESULT Scope Get##Operation(KYR_DIMMODEL_OUT_##Type oValue KYR_DIMMODEL_ARGS_##Arguments)
#define KYR_DIMMODEL_SET_SIGNATURE(Scope, Operation, Type, Arguments) \
    HRESULT Scope Set##Operation(KYR_DIMMODEL_IN_##Type iValue KYR_DIMMODEL_ARGS_##Arguments)

#define KYR_DIMMODEL_DECLARE_PAIR(Structure, Position, Attribute, Operation, Type, Slot, Count, Arguments, Impl) \
    virtual KYR_DIMMODEL_GET_SIGNATURE(, Operation, Type, Arguments) = 0;                                        \
    virtual KYR_DIMMODEL_SET_SIGNATURE(, Operation, Type, Arguments) = 0;

// The 305 operations in their order. Inside a block each attribute has its Get followed by its Set, in the
// order of the block's list.
// clang-format off
class KyrIAnnDimensionModel : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // 1 to 18: "DimInst".
    KYR_DIMEARLY_DimensionInstance(KYR_DIMMODEL_DECLARE_PAIR)
    // 19 to 40: "DimStyle".
    KYR_DIMEARLY_DimensionStyle(KYR_DIMMODEL_DECLARE_PAIR)
    // 41, 42: cumulation, true exactly when "DimCumul" holds a NegativeValue. Setting it creates the block; it
    // cannot be removed through the model.
    virtual HRESULT GetCumulate(unsigned char& oCumulated) = 0;
    virtual HRESULT SetCumulate(unsigned char iCumulated) = 0;
    // 43 to 46: "DimCumul".
    KYR_DIMEARLY_DimCumulate(KYR_DIMMODEL_DECLARE_PAIR)
    // 47 to 96: "DimLine".
    KYR_DIMEARLY_DimensionLine(KYR_DIMMODEL_DECLARE_PAIR)
    // 97 to 112: "FShortLine".
    KYR_DIMEARLY_ForshortenedLine(KYR_DIMMODEL_DECLARE_PAIR)
    // 113 to 146: "ExtensionLine".
    KYR_DIMEARLY_ExtensionLine(KYR_DIMMODEL_DECLARE_PAIR)
    // 147 to 150: "LeftGapList" or "RightGapList".
    KYR_DIMEARLY_ExtensionLineGap(KYR_DIMMODEL_DECLARE_PAIR)
    // 151 to 170: "DimValChfFmt".
    KYR_DIMEARLY_DimChamfValue(KYR_DIMMODEL_DECLARE_PAIR)
    // 171 to 190: "DimValStyle".
    KYR_DIMEARLY_DimValueStyle(KYR_DIMMODEL_DECLARE_PAIR)
    // 191 to 214: "DimValCompMain" or "DimValCompDual".
    KYR_DIMEARLY_DimValueComponent(KYR_DIMMODEL_DECLARE_PAIR)
    // 215 to 230: "DimTolMain" or "DimTolDual".
    KYR_DIMEARLY_DimTolerance(KYR_DIMMODEL_DECLARE_PAIR)
    // 231 to 240: "Funnel".
    KYR_DIMEARLY_Funnel(KYR_DIMMODEL_DECLARE_PAIR)
    // 241 to 286: "DimMath".
    KYR_DIMEARLY_DimMath(KYR_DIMMODEL_DECLARE_PAIR)
    // 287 to 302: "DimValInst".
    KYR_DIMEARLY_DimValueInstance(KYR_DIMMODEL_DECLARE_PAIR)
    // 303 to 305: the early objects, each carrying a reference for the caller, or null.
    virtual KyrIEarlySpec* GetDimensionEarly() = 0;
    virtual KyrIEarlySpec* GetValueEarly() = 0;
    virtual KyrIEarlySpec* GetLinesEarly() = 0;
};
// clang-format on

typedef KyrSmartPtr<KyrIAnnDimensionModel> KyrIAnnDimensionModel_var;
