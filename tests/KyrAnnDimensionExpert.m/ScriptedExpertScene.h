// Experts made by the factory on elements of scripted geometry and run through the whole pipeline: a selection
// per element, picked at a point or not, and the expert of a type with a positioning point or an offset.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "KyrAnnExpert.h"
#include "KyrAnnSelection.h"
#include "KyrGkxObject.h"
#include "VelmoraTest.h"

class ScriptedExpertScene : public VelmoraTest {
protected:
    // A selection on an element of the 2D (and 3D) geometry, picked at the point when one is given.
    KyrAnnSelection* Select(const KyrAnn2DGeometry& geometry, const std::optional<KyrMathPoint2D>& pick,
                            const KyrAnn3DGeometry& geometry3D = {}) {
        KyrBaseUnknown_var element = KyrAdopt(static_cast<KyrBaseUnknown*>(new KyrGkxObject));
        KyrAnnAnnotable::ScriptGeometry(element.get(), geometry, geometry3D);
        elements.push_back(element);
        selections.push_back(std::make_unique<KyrAnnSelection>(nullptr, element.get(), pick ? &*pick : nullptr, 0));
        return selections.back().get();
    }
    // The expert of the type on the selections made so far, with the positioning point or, without one, the
    // offset; set to the measuring mode (null when the factory or the mode refuses).
    std::unique_ptr<KyrAnnExpert> Make(int type, const std::optional<KyrMathPoint2D>& position, int mode,
                                       double offset = 5.0, int positioningMode = 0,
                                       const KyrAnnConfiguration& configuration = KyrAnnConfiguration::Default,
                                       const double* direction = nullptr) {
        KyrAnnAnnotable* annotables[3] = {nullptr, nullptr, nullptr};
        for (size_t i = 0; i < selections.size() && i < 3; ++i) annotables[i] = selections[i].get();
        const int count = int(selections.size());
        std::unique_ptr<KyrAnnExpert> expert(
            position
                ? KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count, annotables, *position,
                                       AnnPositioningMode(positioningMode), configuration)
                : KyrAnnExpert::Create(KyrDrwDimType(type), KyrMathPlane(), count, annotables, offset,
                                       KyrDimPositioningDomain(2), AnnPositioningMode(positioningMode), configuration));
        if (expert && FAILED(expert->SetLineDirection(mode, mode, direction, nullptr))) expert.reset();
        return expert;
    }
    KyrAnnDescription DescriptionOf(const KyrAnnExpert& expert) const {
        KyrAnnDescription description;
        expert.GetDescription(description);
        return description;
    }
    std::vector<KyrBaseUnknown_var> elements;
    std::vector<std::unique_ptr<KyrAnnSelection>> selections;
};
