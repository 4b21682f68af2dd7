// The blank background of an annotation: the settings pass and the blanking pass of the builder base, which
// draw filled patches behind values, symbols, frames or the text block.
#include <new>

#include "Kyr2DAnnotationGPBuilderAdapteur.h"
#include "Kyr2DAnnotationGPBuilderElem.h"
#include "Kyr2DAnnotationGPBuilderElemText.h"
#include "Kyr2DAnnotationRep.h"
#include "Kyr2DRepPolyline.h"
#include "KyrAnnModelToolbox.h"
#include "KyrDibVisuToolbox.h"
#include "KyrDrwBlankingToolbox.h"
#include "KyrGraphicAttributeSet.h"
#include "KyrGraphicPrimitive.h"
#include "KyrIDrwGDT.h"
#include "KyrIDrwTextProperties.h"
#include "KyrInternalCheck.h"
#include "KyrMathDirection2Df.h"
#include "KyrMathPoint2Df.h"

KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\Kyr2DAnnotationGPBuilderAdapteurBlanking");

namespace {
// The visual type of ordinary patches.
constexpr int OrdinaryPatch = 27;

// Emptying the list after the deletes keeps it from holding dead pointers.
void FreeAll(KyrRawCollPV& polygons) {
    for (void* polygon : polygons) delete static_cast<Kyr2DRepPolyline*>(polygon);
    polygons.RemoveAll();
}
}  // namespace

void Kyr2DAnnotationGPBuilderAdapteur::_ReadBlankBackgroundSettings(float scale) {
    if (!KyrCheckPointer(_representation, "")) return;
    // An annotation without text properties counts as mode 1, so it is blanked.
    int annotationMode = 1;
    KyrIDrwTextProperties_var properties(_annotation);
    if (properties) properties->GetBlankingMode(annotationMode);
    // Mode 0 switches the whole blanking pass off; the legacy drawing gets no patches whatever the
    // annotation asks.
    if (annotationMode == 0 || _representation->GetVisuContext() == Kyr2DAnnotationRep::LegacyElement) {
        _blankingMode = 0;
        return;
    }
    if (annotationMode == 2) _blankingVisualType = 31;

    // A local copy, fetched again if the constructor found no standard. Without any, the mode
    // keeps its earlier value.
    KyrIDrwStandard_var standard = _standard;
    if (!standard && _annotation) KyrAnnModelToolbox::GetStandard(_annotation, standard);
    if (!KyrCheckPointer(standard.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrUnicodeString extendToFrame, leader;
    // The reads stop at the first that fails; the margins read before it stay as the standard gives them.
    const bool read =
        SUCCEEDED(standard->GetRealParameter("Annotation.BlankBackground.AroundValue.Margin", 1, _valueMargin)) &&
        SUCCEEDED(
            standard->GetStringParameter("Annotation.BlankBackground.AroundValue.ExtendToFrame", 1, extendToFrame)) &&
        SUCCEEDED(standard->GetStringParameter("Annotation.BlankBackground.AroundLeader.Activated", 1, leader)) &&
        SUCCEEDED(standard->GetRealParameter("Annotation.BlankBackground.AroundLeader.Margin", 1, _leaderMargin)) &&
        SUCCEEDED(standard->GetRealParameter("Annotation.BlankBackground.AroundLeader.MarginAroundRef", 1,
                                             _marginAroundReference));
    if (read) {
        // Leader blanking chooses 4 or 2, and extension to the frame adds 1: leader "Yes" with
        // frame "No" gives 4, the reverse gives 3, both give 5.
        _blankingMode =
            (leader == KyrUnicodeString("Yes") ? 4 : 2) + (extendToFrame == KyrUnicodeString("Yes") ? 1 : 0);
        // A scale factor of 0 would make the margins infinite: they then stay undivided.
        if (scale != 0.0f) {
            // Dividing cancels the scale applied to the drawing: a margin of 2 at scale 0.5 is
            // kept as 4, which measures 2 again once scaled.
            _valueMargin /= scale;
            _leaderMargin /= scale;
            _marginAroundReference /= scale;
        }
    } else {
        // The fallback draws one patch over the text block frame and uses none of the margins, so
        // a partial read does no harm.
        _blankingMode = 1;
    }
    KyrIDrwGDT_var tolerance(_annotation);
    if (!tolerance) return;
    // For a tolerance the frame setting no longer counts: 2 and 3 become 6, 4 and 5 become 7. Both
    // blank around every collected frame and skip the separate patch around the value. The
    // fallback mode 1 stays.
    if (_blankingMode == 2 || _blankingMode == 3)
        _blankingMode = 6;
    else if (_blankingMode == 4 || _blankingMode == 5)
        _blankingMode = 7;
}

// Runs after the settings, the extraction and the text builder, whose results it reads. Mode 2
// blanks the value only, 3 adds the frame, 4 adds the symbols to the value, 5 does all three; 6 is
// frames only and 7 frames and symbols.
void Kyr2DAnnotationGPBuilderAdapteur::_CreateBlankingPatches() {
    const int mode = _blankingMode;
    if (mode == 0) return;
    if (mode == 4 || mode == 5 || mode == 7)
        for (void* record : _symbols) _BlankAroundSymbol(static_cast<Kyr2DAnnRepSubElem*>(record));
    if (mode == 3 || mode == 5 || mode == 6 || mode == 7)
        for (void* record : _frames) _BlankAroundElement(static_cast<Kyr2DAnnRepSubElem*>(record));
    // Comes after the frames, because their polygons are handed to the text builder, which is
    // asked for its own polygons here.
    if (mode >= 2 && mode <= 5) _BlankAroundValue();
    if (mode != 1) return;
    if (!KyrCheckPointer(_representation, "")) return;
    const KyrMathPoint2Df* frame = _representation->GetTextBlockFrame();
    float* points = new float[8];
    for (int i = 0; i < 4; ++i) {
        points[2 * i] = frame[i].GetX();
        points[2 * i + 1] = frame[i].GetY();
    }
    Kyr2DRepPolyline polygon(points, 4);
    _AddBlankingPolygon(&polygon, _blankingVisualType, _textIdentifier);
}

void Kyr2DAnnotationGPBuilderAdapteur::_BlankAroundElement(Kyr2DAnnRepSubElem* record) {
    if (!KyrCheckPointer(record, "") || !KyrCheckPointer(record->builder, "")) return;
    KyrRawCollPV polygons;
    record->builder->GetBlankingPolygons(&polygons, static_cast<float>(_valueMargin));
    for (void* entry : polygons) {
        // A null entry gives up the rest of the element and frees its polygons; patches already
        // added remain.
        if (!KyrCheckPointer(entry, "")) {
            FreeAll(polygons);
            return;
        }
        _AddBlankingPolygon(static_cast<Kyr2DRepPolyline*>(entry), _blankingVisualType, record->identifier);
    }
    // The polygons are passed on to the text builder rather than deleted here; only without a text
    // builder does this method free them.
    if (_textBuilder)
        _textBuilder->AddExtraPolygons(&polygons);
    else
        FreeAll(polygons);
}

void Kyr2DAnnotationGPBuilderAdapteur::_BlankAroundSymbol(Kyr2DAnnRepSubElem* record) {
    if (!KyrCheckPointer(record, "") || !KyrCheckPointer(record->builder, "")) return;
    KyrRawCollPV polygons;
    record->builder->GetBlankingPolygons(&polygons, static_cast<float>(_leaderMargin));
    for (void* entry : polygons) {
        Kyr2DRepPolyline* polygon = static_cast<Kyr2DRepPolyline*>(entry);
        if (!KyrCheckPointer(polygon, "")) continue;
        // Each polygon first gets an ordinary patch; what follows may add a second one of visual
        // type 31 over the same place.
        _AddBlankingPolygon(polygon, OrdinaryPatch, record->identifier);
        if (_blankingVisualType == 31) {
            // When the annotation's own patches are already of type 31, only symbols of kind 43
            // get the second patch, uncut.
            if (record->kind == 43) _AddBlankingPolygon(polygon, 31, record->identifier);
        } else if (_dimensionLine) {
            // Cut along the ends of the dimension line, so that the raised patch leaves the line visible.
            if (KyrCheckPointer(_dimensionLine->builder, "") &&
                KyrCheckBool(polygon->points != nullptr && polygon->count > 0, "")) {
                KyrMathPoint2Df* points = nullptr;
                KyrMathDirection2Df* directions = nullptr;
                const int ends = _dimensionLine->builder->GetEndLines(&points, &directions);
                int success = 0, counts[2] = {0, 0};
                float* pieces[2] = {nullptr, nullptr};
                // Tries the end lines in turn and stops at the first that cuts the polygon. Pieces
                // of a failed try are freed before the next; on the first round both are null,
                // which delete[] accepts.
                for (int k = 1; k <= ends && !success; ++k) {
                    delete[] pieces[0];
                    delete[] pieces[1];
                    success = KyrDrwBlankingToolbox::SliceBlankingPolygon(
                        polygon->count, polygon->points, points[k - 1], directions[k - 1],
                        static_cast<float>(_marginAroundReference), counts[0], pieces[0], counts[1], pieces[1]);
                }
                delete[] points;
                delete[] directions;
                for (int i = 0; i < 2; ++i) {
                    // An empty piece draws nothing and is freed here, as no polyline receives it.
                    // With no end lines both are null and only the ordinary patch remains.
                    if (!pieces[i] || counts[i] == 0) {
                        delete[] pieces[i];
                        continue;
                    }
                    Kyr2DRepPolyline piece(pieces[i], counts[i]);
                    _AddBlankingPolygon(&piece, 31, record->identifier);
                }
            }
        }
        // Unlike those of frames, the polygons of symbols are not given to the text builder, so
        // they end here.
        delete polygon;
    }
}

void Kyr2DAnnotationGPBuilderAdapteur::_BlankAroundValue() {
    if (!_textBuilder) return;
    // The curves of the value get no patch of their own: their polygons go to the text builder
    // before it is asked for the polygons to draw.
    for (void* entry : _valueCurves) {
        Kyr2DAnnRepSubElem* record = static_cast<Kyr2DAnnRepSubElem*>(entry);
        if (!KyrCheckPointer(record, "") || !KyrCheckPointer(record->builder, "")) continue;
        KyrRawCollPV polygons;
        record->builder->GetBlankingPolygons(&polygons, static_cast<float>(_valueMargin));
        _textBuilder->AddExtraPolygons(&polygons);
    }
    KyrRawCollPV polygons;
    _textBuilder->GetBlankingPolygons(&polygons, static_cast<float>(_valueMargin));
    for (void* entry : polygons) {
        Kyr2DRepPolyline* polygon = static_cast<Kyr2DRepPolyline*>(entry);
        if (!KyrCheckPointer(polygon, "")) continue;
        _AddBlankingPolygon(polygon, _blankingVisualType, _textIdentifier);
        delete polygon;
    }
}

// The polygon stays the caller's, which lets _BlankAroundSymbol draw one twice. A polygon without
// points fails the check and adds nothing.
void Kyr2DAnnotationGPBuilderAdapteur::_AddBlankingPolygon(Kyr2DRepPolyline* polygon, int visualType,
                                                           int identifier) {
    if (!KyrCheckPointer(_representation, "") || !polygon) return;
    if (!KyrCheckBool(polygon->points != nullptr && polygon->count > 0, "")) return;
    KyrGraphicAttributeSet set;
    KyrDibVisuToolbox::SetVisualPriority(visualType, set);
    Kyr2DPolygonGP* patch = new Kyr2DPolygonGP(polygon->points, polygon->count, 4);
    _representation->AddGP(4, patch, set, identifier);
    // Widens the bounds of the representation, since a patch with its margin can reach beyond what
    // it covers; the box is freed by the call.
    _UpdateBound(ComputePolylineBoundingBox(polygon->points, polygon->count));
}
