// A scene of 2D elements of the view selected for an expert: lines and arcs of the legacy 2D modeler, each
// picked at a point, and the expert of a type made on them by the factory with a positioning point or an offset.
#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "KyrAnnExpert.h"
#include "KyrAnnSelection.h"
#include "KyrDMGeometry2D.h"
#include "VelmoraTest.h"

class ExpertScene : public VelmoraTest {
protected:
    // A selection of the element picked at the point (none: no pick); the scene keeps both.
    KyrAnnAnnotable* Select(KyrBaseUnknown* element, const std::optional<KyrMathPoint2D>& pick) {
        elements.push_back(KyrBaseUnknown_var(element));
        selections.push_back(
            std::make_unique<KyrAnnSelection>(nullptr, element, pick ? &*pick : nullptr, 0));
        return selections.back().get();
    }
    // A segment of the view, picked at its middle unless a pick is given.
    KyrAnnAnnotable* Line(const KyrMathPoint2D& start, const KyrMathPoint2D& end,
                          std::optional<KyrMathPoint2D> pick = std::nullopt) {
        if (!pick) pick = start + (end - start) * 0.5;
        auto line = KyrAdopt(static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMLine2D(start, end))));
        return Select(line.get(), pick);
    }
    // A counter-clockwise arc of circle between two angles (radians), picked at the point.
    KyrAnnAnnotable* Arc(const KyrMathPoint2D& center, double radius, double start, double end,
                         const KyrMathPoint2D& pick) {
        auto arc = KyrAdopt(
            static_cast<KyrBaseUnknown*>(static_cast<IDMCurve2D*>(new KyrDMCircle2D(center, radius, start, end))));
        return Select(arc.get(), pick);
    }

    // The factory's expert of the type on the annotables, with a positioning point or, without one, the offset.
    std::unique_ptr<KyrAnnExpert> Make(int type, std::vector<KyrAnnAnnotable*> annotables,
                                       const std::optional<KyrMathPoint2D>& position, double offset = 0.0,
                                       const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default) {
        annotables.resize(3, nullptr);
        const int count = int(std::count_if(annotables.begin(), annotables.end(), [](auto* a) { return a; }));
        if (position)
            return std::unique_ptr<KyrAnnExpert>(KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count,
                                                                      annotables.data(), *position,
                                                                      AnnPositioningMode(0), configuration));
        return std::unique_ptr<KyrAnnExpert>(KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count,
                                                                  annotables.data(), offset,
                                                                  KyrDimPositioningDomain(1), AnnPositioningMode(0),
                                                                  configuration));
    }

    static KyrAnnDescription DescriptionOf(const KyrAnnExpert& expert) {
        KyrAnnDescription description;
        expert.GetDescription(description);
        return description;
    }

    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> selections;
};
