// Proxies of a product's 3D annotations in a drawing, made through the library's own roads: a product P places a
// part A once per edge (A.1, A.2 ...); the k-th edge (from 0) lives in the part's own document, a straight line
// along y at x = 10 k, so a proxy's datums can copy it; a 3D annotation set in P's link object makes the
// annotations; a 2D-layout view of the drawing, which is one of P's representations, makes their proxies.
#pragma once
#include <string>
#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrComponentCast.h"
#include "KyrDrwSheet.h"
#include "KyrIAnnAssAnnotation.h"
#include "KyrIAnnAnnotationSet.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrIBRepAccess.h"
#include "KyrILinkableObject.h"
#include "KyrIPLMNavReference.h"
#include "KyrPLMStructure.h"
#include "KyrScriptedCell.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "StraightPartEdge.h"
#include "TestDrawing.h"

class ProductProxies {
public:
    explicit ProductProxies(TestDrawing& drawing, int edgeCount = 2) {
        product = KyrPLMStructure::NewReference("P");
        part = KyrPLMStructure::NewReference("A");
        partDocument = KyrSpecDocument::New("PartA", "KyrPart");
        KyrSpecContainer* container = partDocument->CreateContainer("KyrPrtCont", "Part");
        for (int k = 0; k < edgeCount; ++k) {
            const std::string name = "E" + std::to_string(k + 1);
            instances.push_back(
                KyrPLMStructure::NewInstance(product.get(), part.get(), ("A." + std::to_string(k + 1)).c_str()));
            edges.push_back(AddStraightPartEdge(container, name.c_str(), 10.0 * k));
        }
        KyrPLMStructure::AddRepresentation(part.get(), partDocument.get());
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        targets.Append(Edge(0));
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, linkObject);
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
        auto* sheet = KyrComponentCast<KyrDrwSheet>(drawing.sheet.get());
        view = KyrAdopt(static_cast<KyrBaseUnknown*>(sheet->CreateLayoutView("Layout")));
        KyrBaseUnknown_var document = KyrAdopt(KyrILinkableObject_var(view.get())->GetDocument());
        KyrPLMStructure::AddRepresentation(product.get(), document.get());
    }

    // The k-th edge (from 0) through the k-th instance.
    PLMIOmbVirtualObjectDescriptor* Edge(int k) {
        return Keep(KyrPLMStructure::NewDescriptor({instances[static_cast<size_t>(k)].get()},
                                                   edges[static_cast<size_t>(k)].get()));
    }
    // A distance 3D annotation of the set, linked to the first n edges.
    KyrIAnnAssAnnotation_var Annotation(int n) {
        KyrIAnnAssAnnotation_var made;
        KyrIAnnAssFactory_var factory(set.get());
        if (factory) factory->CreateDimension(made);
        for (int k = 0; made && k < n; ++k) made->AddGeometry(Edge(k));
        return made;
    }
    // A proxy of the annotation, made by the layout view's proxy provider seen in the product; null when none.
    KyrIAnnGeometryConnection_var Proxy(KyrBaseUnknown* annotation, HRESULT* status = nullptr) {
        KyrIAnnGeometryConnectionProxyProvider_var provider(view.get());
        PLMIOmbVirtualObjectDescriptor* target = Keep(KyrPLMStructure::NewDescriptor({}, annotation, product.get()));
        PLMIOmbVirtualObjectDescriptor* context = Keep(KyrPLMStructure::NewDescriptor({}, view.get(), product.get()));
        KyrIAnnGeometryConnection_var made;
        const HRESULT answered = provider ? provider->CreateProxy(target, context, made) : E_FAIL;
        if (status) *status = answered;
        return made;
    }

    KyrBaseUnknown_var product, part, linkObject, view;
    KyrSmartPtr<KyrSpecDocument> partDocument;
    std::vector<KyrBaseUnknown_var> instances, edges;
    KyrIAnnAnnotationSet_var set;

private:
    PLMIOmbVirtualObjectDescriptor* Keep(PLMIOmbVirtualObjectDescriptor_var descriptor) {
        descriptors.push_back(descriptor);
        return descriptor.get();
    }
    std::vector<PLMIOmbVirtualObjectDescriptor_var> descriptors;
};
