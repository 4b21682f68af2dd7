#include "KyrKeySetDraftCatalog.h"

#define KYR_DRAFT_KEY(Name)                                    \
    KyrISpecAttrKey* KyrKeySetDraftCatalog::GetKey##Name() {   \
        static KyrISpecAttrKey* key = KyrSpecInternKey(#Name); \
        return key;                                            \
    }

KYR_DRAFT_KEY(AnnDimensionalDataSetAggregatedElem)
KYR_DRAFT_KEY(AnnGeometryConnectionComponents)
KYR_DRAFT_KEY(DrwAnnotationAnnAngle)
KYR_DRAFT_KEY(DrwAnnotationAnnPositionX)
KYR_DRAFT_KEY(DrwAnnotationAnnPositionY)
KYR_DRAFT_KEY(DrwAnnotationAssocOri)
KYR_DRAFT_KEY(DrwAnnotationAssocPos)
KYR_DRAFT_KEY(DrwAnnotationComponentGlobalTextFrame)
KYR_DRAFT_KEY(DrwAnnotationComponentHorzAnchor)
KYR_DRAFT_KEY(DrwAnnotationComponentInactivationFlag)
KYR_DRAFT_KEY(DrwAnnotationComponentJeleLgcElt)
KYR_DRAFT_KEY(DrwAnnotationComponentLineSpacing)
KYR_DRAFT_KEY(DrwAnnotationComponentOrientationReference)
KYR_DRAFT_KEY(DrwAnnotationComponentTextStyle)
KYR_DRAFT_KEY(DrwAnnotationComponentValueList)
KYR_DRAFT_KEY(DrwAnnotationComponentVertAnchor)
KYR_DRAFT_KEY(DrwAssociativePositionXLocal)
KYR_DRAFT_KEY(DrwAssociativePositionYLocal)
KYR_DRAFT_KEY(DrwDimSystemDimensionList)
KYR_DRAFT_KEY(DrwDimSystemDisplayMode)
KYR_DRAFT_KEY(DrwDimSystemInnerSymbol)
KYR_DRAFT_KEY(DrwDimSystemOuterSymbol)
KYR_DRAFT_KEY(DrwDimSystemPositioningGap)
KYR_DRAFT_KEY(DrwDimSystemPositioningMode)
KYR_DRAFT_KEY(DrwDimSystemSystemType)
KYR_DRAFT_KEY(DrwDimSystemValueOffset)
KYR_DRAFT_KEY(DrwDimensionAngleSector)
KYR_DRAFT_KEY(DrwDimensionClippingLengthOrPtX)
KYR_DRAFT_KEY(DrwDimensionClippingLengthOrPtY)
KYR_DRAFT_KEY(DrwDimensionClippingMode)
KYR_DRAFT_KEY(DrwDimensionDimensionEarly)
KYR_DRAFT_KEY(DrwDimensionFSBeginingPointRef)
KYR_DRAFT_KEY(DrwDimensionLimitingElts)
KYR_DRAFT_KEY(DrwDimensionValueAsAngle)
KYR_DRAFT_KEY(DrwDimensionValueAsLength)
KYR_DRAFT_KEY(DrwLeaderLeadAngletype)
KYR_DRAFT_KEY(DrwLeaderPointAssoc)
KYR_DRAFT_KEY(DrwRoughRoughContactArea)
KYR_DRAFT_KEY(DrwRoughRoughType)
KYR_DRAFT_KEY(DrwSimpleTextGlobalTextScoring)
KYR_DRAFT_KEY(DrwSimpleTextJustification)
KYR_DRAFT_KEY(DrwTextRTFString)

// Keys whose attribute name is not the key's name.
#define KYR_DRAFT_KEY_NAMED(Name, Attribute)                      \
    KyrISpecAttrKey* KyrKeySetDraftCatalog::GetKey##Name() {      \
        static KyrISpecAttrKey* key = KyrSpecInternKey(Attribute); \
        return key;                                               \
    }

KYR_DRAFT_KEY_NAMED(DrwAnnBrokenDrwAnnBrokenType, "DrwAnnBrokenType")
// The sub-texts of a simple text are its list "SubtextList".
KYR_DRAFT_KEY_NAMED(DrwSimpleTextSubtextList, "SubtextList")
// The three parameter links keep their parameter in one attribute.
KYR_DRAFT_KEY_NAMED(DrwParmExtLinkLinkToParm, "LinkToParm")
KYR_DRAFT_KEY_NAMED(DrwParmIntLinkLinkToParm, "LinkToParm")
KYR_DRAFT_KEY_NAMED(DrwParmSelfLinkLinkToParm, "LinkToParm")

// Leaders of annotations, rows of tolerance frames, roughness modes.
KYR_DRAFT_KEY(DrwAnnotationComponentLeaderList)
KYR_DRAFT_KEY(DrwGDTDrwGDTRow)
KYR_DRAFT_KEY(DrwGDTRowDrwGDTToleranceType)
KYR_DRAFT_KEY(DrwGDTRowDrwGDTTolerance)
KYR_DRAFT_KEY(DrwGDTRowDrwGDTReference)
KYR_DRAFT_KEY(DrwGDTToleranceDrwGDTValueType)
KYR_DRAFT_KEY(DrwGDTToleranceDrwGDTValue)
KYR_DRAFT_KEY(DrwGDTToleranceDrwGDTModifier)
KYR_DRAFT_KEY(DrwGDTReferenceDrwGDTDatum)
KYR_DRAFT_KEY(DrwGDTReferenceDrwGDTModifier)
KYR_DRAFT_KEY(DrwRoughRoughMode)
KYR_DRAFT_KEY(DrwTextStylePoliceName)
KYR_DRAFT_KEY(DrwTextStyleColor)
KYR_DRAFT_KEY(DrwTextStyleCharHeight)
KYR_DRAFT_KEY(DrwTextStyleCharWidth)
KYR_DRAFT_KEY(DrwTextStyleCharSlant)
KYR_DRAFT_KEY(DrwTextStyleCharSpacing)
KYR_DRAFT_KEY(DrwTextStyleCharFixedRatioMode)
KYR_DRAFT_KEY(DrwDatumTargetHasDiameter)
