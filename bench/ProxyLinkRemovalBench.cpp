// Cost of removing the link of one proxy while n unrelated features are loaded in the session (n = 100 to
// 10,000). The proxy is made by a 2D-layout view's proxy provider and stands for its own 3D annotation of two
// linked elements, which nothing else points at, so the removal also deletes that annotation. The unrelated
// features are either plain features of another part document ("plain_features") or 3D annotations of another
// set, each with a proxy of its own in the same view ("proxied_annotations", whose contextual links the removal's
// search for other pointing objects must not walk). Each iteration makes a fresh annotation and proxy, and
// deletes the proxy after, outside the timing. Expected flat in n.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrAnnModelToolbox.h"
#include "KyrHostSession.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrIAnnGeometryConnectionServices.h"
#include "KyrIBRepAccess.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

namespace {
enum class Unrelated { PlainFeatures, ProxiedAnnotations };

struct RemovalScene {
    explicit RemovalScene(int count, Unrelated kind) {
        product = KyrPLMStructure::NewReference("Product");
        part = KyrPLMStructure::NewReference("Part");
        instance = KyrPLMStructure::NewInstance(product.get(), part.get(), "Part.1",
                                                KyrMathTransformation::Translation(KyrMathVector(0, 0, 10)));
        for (int i = 0; i < 2; ++i) {
            KyrSmartPtr<KyrBRepAccessStandIn> access = KyrAdopt(new KyrBRepAccessStandIn);
            KyrBaseUnknown_var vertex = KyrAdopt<KyrBaseUnknown>(new KyrScriptedCell(KyrMathPoint(i, 0, 0)));
            access->AppendCell(vertex.get());
            access->SetCellDimension(0);
            accesses.push_back(access);
            targets.push_back(KyrPLMStructure::NewDescriptor({instance.get()}, access.get()));
            elements.Append(targets.back().get());
        }
        view = drawing.MakeFeature("ViewTlv", "Layout", false);
        context = KyrPLMStructure::NewDescriptor({}, view.get(), product.get());
        factory = NewSet(set);
        // The set keeps an annotation of its own, so that it outlives the annotations the removals delete.
        anchor = NewAnnotation(factory);

        if (kind == Unrelated::PlainFeatures) {
            unrelatedDocument = KyrSpecDocument::New("Unrelated", "KyrPart");
            KyrSpecContainer* container = unrelatedDocument->CreateContainer("KyrPrtCont", "Part");
            for (int i = 0; i < count; ++i) {
                const std::string name = "Feature." + std::to_string(i + 1);
                auto feature = KyrAdopt(new KyrSpecObject("Edge", name.c_str()));
                container->AddFeature(feature.get());
                unrelated.push_back(KyrBaseUnknown_var(static_cast<KyrISpecObject*>(feature.get())));
            }
        } else {
            KyrIAnnAnnotationSet_var otherSet;
            KyrIAnnAssFactory_var otherFactory = NewSet(otherSet);
            otherSets.push_back(KyrBaseUnknown_var(otherSet.get()));
            for (int i = 0; i < count; ++i) {
                KyrIAnnAssAnnotation_var annotation = NewAnnotation(otherFactory);
                unrelated.push_back(KyrBaseUnknown_var(annotation.get()));
                unrelated.push_back(KyrBaseUnknown_var(Proxy(annotation.get()).get()));
            }
        }
    }

    KyrIAnnAssFactory_var NewSet(KyrIAnnAnnotationSet_var& made) {
        KyrBaseUnknown_var linkObject;
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), elements, linkObject);
        linkObjects.push_back(linkObject);
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), made);
        return KyrIAnnAssFactory_var(made.get());
    }
    KyrIAnnAssAnnotation_var NewAnnotation(const KyrIAnnAssFactory_var& of) {
        KyrIAnnAssAnnotation_var annotation;
        of->CreateDimension(annotation);
        for (int i = 1; i <= elements.Size(); ++i) annotation->AddGeometry(elements[i]);
        return annotation;
    }
    KyrIAnnGeometryConnection_var Proxy(KyrBaseUnknown* annotation) {
        KyrIAnnGeometryConnectionProxyProvider_var provider(view.get());
        PLMIOmbVirtualObjectDescriptor_var pointed = KyrPLMStructure::NewDescriptor({}, annotation, product.get());
        pointedDescriptors.push_back(pointed);
        KyrIAnnGeometryConnection_var proxy;
        provider->CreateProxy(pointed.get(), context.get(), proxy);
        return proxy;
    }

    TestDrawing drawing;
    KyrISpecObject_var view;
    KyrBaseUnknown_var product, part, instance;
    std::vector<KyrSmartPtr<KyrBRepAccessStandIn>> accesses;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> targets, pointedDescriptors;
    KyrListPtrPLMIOmbVirtualObjectDescriptor elements;
    PLMIOmbVirtualObjectDescriptor_var context;
    std::vector<KyrBaseUnknown_var> linkObjects, otherSets, unrelated;
    KyrIAnnAnnotationSet_var set;
    KyrIAnnAssFactory_var factory;
    KyrIAnnAssAnnotation_var anchor;
    KyrSmartPtr<KyrSpecDocument> unrelatedDocument;
};

bool Deleted(KyrBaseUnknown* feature) {
    KyrISpecObject_var spec(feature);
    return !spec || !KyrAdopt(spec->GetFeatContainer());
}

void BM_ProxyLinkRemoval(benchmark::State& state, Unrelated kind) {
    VelmoraEnsureRegistered();
    auto session = std::make_unique<KyrHostSession>();
    {
        RemovalScene scene(static_cast<int>(state.range(0)), kind);
        for (auto _ : state) {
            state.PauseTiming();
            KyrIAnnAssAnnotation_var annotation = scene.NewAnnotation(scene.factory);
            KyrIAnnGeometryConnection_var proxy = scene.Proxy(annotation.get());
            KyrIAnnGeometryConnectionServices_var services(proxy.get());
            if (!services) {
                state.SkipWithError("no proxy was made");
                break;
            }
            state.ResumeTiming();
            const HRESULT removed = services->RemoveProxyLink();
            state.PauseTiming();
            if (removed != S_OK || !Deleted(annotation.get())) {
                state.SkipWithError("the link or its annotation was not removed");
                break;
            }
            KyrAnnModelToolbox::DeleteSpec(proxy.get());
            state.ResumeTiming();
        }
        state.SetComplexityN(state.range(0));
    }
    session.reset();
}

BENCHMARK_CAPTURE(BM_ProxyLinkRemoval, plain_features, Unrelated::PlainFeatures)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::o1);
BENCHMARK_CAPTURE(BM_ProxyLinkRemoval, proxied_annotations, Unrelated::ProxiedAnnotations)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::o1);
}  // namespace
