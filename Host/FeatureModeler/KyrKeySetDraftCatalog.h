// The keys of the drafting catalogue. Each accessor answers the process-wide key whose name is the key's name
// (the accessor's name without "GetKey"); keys are never destroyed, so no reference is added.
#pragma once
#include "KyrISpecAttrKey.h"

class KyrKeySetDraftCatalog {
  public:
    static KyrISpecAttrKey* GetKeyAnnDimensionalDataSetAggregatedElem();
    static KyrISpecAttrKey* GetKeyAnnGeometryConnectionComponents();
    static KyrISpecAttrKey* GetKeyDrwAnnBrokenDrwAnnBrokenType();
    static KyrISpecAttrKey* GetKeyDrwAnnotationAnnAngle();
    static KyrISpecAttrKey* GetKeyDrwAnnotationAnnPositionX();
    static KyrISpecAttrKey* GetKeyDrwAnnotationAnnPositionY();
    static KyrISpecAttrKey* GetKeyDrwAnnotationAssocOri();
    static KyrISpecAttrKey* GetKeyDrwAnnotationAssocPos();
    static KyrISpecAttrKey* GetKeyDrwAnnotationComponentGlobalTextFrame();
    static KyrISpecAttrKey* GetKeyDrwAnnotationComponentHorzAnchor();
    static KyrISpecAttrKey* GetKeyDrwAnnotationComponentInactivationFlag();
    static KyrISpecAttrKey* GetKeyDrwAnnotationComponentJeleLgcElt();
    static KyrISpecAttrKey* GetKeyDrwAnnotationComponentLineSpacing();
    static KyrISpecAttrKey* GetKeyDrwAnnotationComponentOrientationReference();
    static KyrISpecAttrKey* GetKeyDrwAnnotationComponentTextStyle();
    static KyrISpecAttrKey* GetKeyDrwAnnotationComponentValueList();
    static KyrISpecAttrKey* GetKeyDrwAnnotationComponentVertAnchor();
    static KyrISpecAttrKey* GetKeyDrwAssociativePositionXLocal();
    static KyrISpecAttrKey* GetKeyDrwAssociativePositionYLocal();
    static KyrISpecAttrKey* GetKeyDrwDimSystemDimensionList();
    static KyrISpecAttrKey* GetKeyDrwDimSystemDisplayMode();
    static KyrISpecAttrKey* GetKeyDrwDimSystemInnerSymbol();
    static KyrISpecAttrKey* GetKeyDrwDimSystemOuterSymbol();
    static KyrISpecAttrKey* GetKeyDrwDimSystemPositioningGap();
    static KyrISpecAttrKey* GetKeyDrwDimSystemPositioningMode();
    static KyrISpecAttrKey* GetKeyDrwDimSystemSystemType();
    static KyrISpecAttrKey* GetKeyDrwDimSystemValueOffset();
    static KyrISpecAttrKey* GetKeyDrwDimensionAngleSector();
    static KyrISpecAttrKey* GetKeyDrwDimensionClippingLengthOrPtX();
    static KyrISpecAttrKey* GetKeyDrwDimensionClippingLengthOrPtY();
    static KyrISpecAttrKey* GetKeyDrwDimensionClippingMode();
    static KyrISpecAttrKey* GetKeyDrwDimensionDimensionEarly();
    static KyrISpecAttrKey* GetKeyDrwDimensionFSBeginingPointRef();
    static KyrISpecAttrKey* GetKeyDrwDimensionLimitingElts();
    static KyrISpecAttrKey* GetKeyDrwDimensionValueAsAngle();
    static KyrISpecAttrKey* GetKeyDrwDimensionValueAsLength();
    static KyrISpecAttrKey* GetKeyDrwLeaderLeadAngletype();
    static KyrISpecAttrKey* GetKeyDrwLeaderPointAssoc();
    static KyrISpecAttrKey* GetKeyDrwParmExtLinkLinkToParm();
    static KyrISpecAttrKey* GetKeyDrwParmIntLinkLinkToParm();
    static KyrISpecAttrKey* GetKeyDrwParmSelfLinkLinkToParm();
    static KyrISpecAttrKey* GetKeyDrwRoughRoughContactArea();
    static KyrISpecAttrKey* GetKeyDrwRoughRoughType();
    static KyrISpecAttrKey* GetKeyDrwSimpleTextGlobalTextScoring();
    static KyrISpecAttrKey* GetKeyDrwSimpleTextJustification();
    static KyrISpecAttrKey* GetKeyDrwSimpleTextSubtextList();
    static KyrISpecAttrKey* GetKeyDrwTextRTFString();

    // Leaders of annotations, rows of tolerance frames, roughness modes.
    static KyrISpecAttrKey* GetKeyDrwAnnotationComponentLeaderList();
    static KyrISpecAttrKey* GetKeyDrwGDTDrwGDTRow();
    static KyrISpecAttrKey* GetKeyDrwGDTRowDrwGDTToleranceType();
    static KyrISpecAttrKey* GetKeyDrwGDTRowDrwGDTTolerance();
    static KyrISpecAttrKey* GetKeyDrwGDTRowDrwGDTReference();
    static KyrISpecAttrKey* GetKeyDrwGDTToleranceDrwGDTValueType();
    static KyrISpecAttrKey* GetKeyDrwGDTToleranceDrwGDTValue();
    static KyrISpecAttrKey* GetKeyDrwGDTToleranceDrwGDTModifier();
    static KyrISpecAttrKey* GetKeyDrwGDTReferenceDrwGDTDatum();
    static KyrISpecAttrKey* GetKeyDrwGDTReferenceDrwGDTModifier();
    static KyrISpecAttrKey* GetKeyDrwRoughRoughMode();
    // Text styles and datum targets of legacy annotations.
    static KyrISpecAttrKey* GetKeyDrwTextStylePoliceName();
    static KyrISpecAttrKey* GetKeyDrwTextStyleColor();
    static KyrISpecAttrKey* GetKeyDrwTextStyleCharHeight();
    static KyrISpecAttrKey* GetKeyDrwTextStyleCharWidth();
    static KyrISpecAttrKey* GetKeyDrwTextStyleCharSlant();
    static KyrISpecAttrKey* GetKeyDrwTextStyleCharSpacing();
    static KyrISpecAttrKey* GetKeyDrwTextStyleCharFixedRatioMode();
    static KyrISpecAttrKey* GetKeyDrwDatumTargetHasDiameter();
};
