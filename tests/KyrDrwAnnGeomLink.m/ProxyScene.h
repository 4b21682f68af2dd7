// A product whose part's edges a 3D annotation links, and a drawing whose 2D-layout view makes proxies of that
// annotation: the product P places the part A four times (A.1 ... A.4); the edges live in the part's own document, each
// a straight line along y (the k-th at x = 10 k) whose geometry a proxy's datum can copy; the drawing is a
// representation of P; the 3D annotations are made by the annotation set's factory in P's link object, their geometry
// added through the annotations themselves; proxies are made through the view's own proxy provider.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "KyrAnnHvzToolbox.h"
#include "KyrComponentCast.h"
#include "KyrDrwSheet.h"
#include "KyrEdge.h"
#include "KyrIAnnAssFactory.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnGeometryConnectionProxyProvider.h"
#include "KyrBody.h"
#include "KyrIBRepAccess.h"
#include "KyrIMfScopeAccess.h"
#include "KyrIDescendants.h"
#include "KyrIPLMNavReference.h"
#include "KyrIPrtContainer.h"
#include "KyrLine.h"
#include "KyrPLMStructure.h"
#include "KyrPrtContainer.h"
#include "KyrScriptedCell.h"
#include "KyrSpecContainer.h"
#include "KyrSpecDocument.h"
#include "KyrSpecObject.h"
#include "StraightPartEdge.h"
#include "TestDrawing.h"
#include "VelmoraTest.h"

class ProxyScene : public VelmoraTest {
protected:
    ProxyScene() {
        product = KyrPLMStructure::NewReference("P");
        part = KyrPLMStructure::NewReference("A");
        for (const char* name : {"A.1", "A.2", "A.3", "A.4"})
            instances.push_back(KyrPLMStructure::NewInstance(product.get(), part.get(), name));
        partDocument = KyrSpecDocument::New("PartA", "KyrPart");
        KyrSpecContainer* container = partDocument->CreateContainer("KyrPrtCont", "Part");
        for (const char* name : {"E1", "E2", "E3", "E4"}) {
            edges.push_back(AddStraightPartEdge(container, name, 10.0 * static_cast<double>(edges.size())));
        }
        KyrPLMStructure::AddRepresentation(part.get(), partDocument.get());
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        targets.Append(Edge(0));
        targets.Append(Edge(1));
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, linkObject);
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(linkObject.get(), set);
        factory = KyrIAnnAssFactory_var(set.get());
        auto* sheet = KyrComponentCast<KyrDrwSheet>(drawing.sheet.get());
        view = KyrISpecObject_var(KyrAdopt(sheet->CreateLayoutView("Layout")).get());
        // The drawing is one of P's representations: its layout view sees P.
        KyrILinkableObject_var linkable(view.get());
        KyrBaseUnknown_var document = KyrAdopt(linkable->GetDocument());
        KyrPLMStructure::AddRepresentation(product.get(), document.get());
    }

    PLMIOmbVirtualObjectDescriptor* Keep(PLMIOmbVirtualObjectDescriptor_var descriptor) {
        descriptors.push_back(descriptor);
        return descriptor.get();
    }
    // The k-th edge (from 0) through the k-th instance.
    PLMIOmbVirtualObjectDescriptor* Edge(int k) {
        return Keep(KyrPLMStructure::NewDescriptor({instances[static_cast<size_t>(k)].get()},
                                                   edges[static_cast<size_t>(k)].get()));
    }
    // A distance of the factory linked to the first n edges.
    KyrIAnnAssAnnotation_var Annotation(int n) {
        KyrIAnnAssAnnotation_var made;
        factory->CreateDimension(made);
        for (int k = 0; k < n; ++k) made->AddGeometry(Edge(k));
        return made;
    }
    // A distance of the first n edges alone in a new set, in a new link object.
    KyrIAnnAssAnnotation_var AnnotationInNewSet(int n, KyrIAnnAnnotationSet_var& newSet) {
        KyrListPtrPLMIOmbVirtualObjectDescriptor targets;
        targets.Append(Edge(0));
        KyrBaseUnknown_var newLinkObject;
        KyrAnnHvzToolbox::CreateHvz(KyrIPLMNavReference_var(product.get()).get(), targets, newLinkObject);
        KyrAnnHvzToolbox::CreateAnnAssAnnotationSetFeature(newLinkObject.get(), newSet);
        KyrIAnnAssAnnotation_var made;
        KyrIAnnAssFactory_var(newSet.get())->CreateDimension(made);
        for (int k = 0; k < n; ++k) made->AddGeometry(Edge(k));
        return made;
    }
    // The descriptor of an object of P (its root), and the context the view is seen from.
    PLMIOmbVirtualObjectDescriptor* InProduct(KyrBaseUnknown* leaf, KyrBaseUnknown* root = nullptr) {
        return Keep(KyrPLMStructure::NewDescriptor({}, leaf, root ? root : product.get()));
    }
    PLMIOmbVirtualObjectDescriptor* Context() { return InProduct(view.get()); }
    // A proxy of the annotation made by the view's proxy provider; null when none is made. The descriptors given
    // are the last two kept: the annotation's, then the context.
    KyrIAnnGeometryConnection_var Proxy(KyrBaseUnknown* annotation, HRESULT* status = nullptr) {
        KyrIAnnGeometryConnectionProxyProvider_var provider(view.get());
        KyrIAnnGeometryConnection_var made;
        PLMIOmbVirtualObjectDescriptor* target = InProduct(annotation);
        PLMIOmbVirtualObjectDescriptor* context = Context();
        const HRESULT answered = provider ? provider->CreateProxy(target, context, made) : E_FAIL;
        if (status) *status = answered;
        return made;
    }
    // The x where the datum's copied edge crosses y = 0 (NaN without one computed edge).
    static double EdgeX(KyrBaseUnknown* datum) {
        KyrIMfScopeAccess_var scope(datum);
        KyrBody_var body = scope ? scope->GetResultBody() : nullptr;
        if (!body) return NAN;
        KyrListValKyrBaseUnknown_var cells;
        body->GetAllCells(cells, 1);
        if (cells.Size() != 1) return NAN;
        KyrBaseUnknown_var curve;
        KyrEdge_var(cells[1].get())->GetCurve(curve);
        KyrLine_var line(curve.get());
        return line ? line->GetOrigin().GetX() : NAN;
    }
    // The drawing's "KyrPrtCont" and its root feature (made on the first request).
    KyrSpecContainer* PartContainer() {
        KyrILinkableObject_var linkable(view.get());
        KyrBaseUnknown_var document = KyrAdopt(linkable->GetDocument());
        void* raw = nullptr;
        KyrGetApplicativeContainer(document.get(), "KyrPrtCont", IID_KyrIPrtContainer, &raw);
        KyrIPrtContainer_var container = KyrAdopt(static_cast<KyrIPrtContainer*>(raw));
        return KyrSpecContainer::FromComponent(container.get());
    }
    KyrISpecObject_var Root() {
        KyrIPrtContainer_var container(static_cast<KyrIContainer*>(PartContainer()));
        return container ? container->GetRootFeature() : nullptr;
    }
    // The root's children, as implementations.
    std::vector<KyrBaseUnknown*> RootChildren() {
        std::vector<KyrBaseUnknown*> impls;
        KyrIDescendants_var children(Root().get());
        KyrListValKyrBaseUnknown_var list;
        if (children) children->GetDirectChildren(list);
        for (int i = 1; i <= list.Size(); ++i) impls.push_back(list[i]->GetImpl());
        return impls;
    }

    TestDrawing drawing;
    KyrISpecObject_var view;
    KyrBaseUnknown_var product, part, linkObject;
    KyrSmartPtr<KyrSpecDocument> partDocument;
    std::vector<KyrBaseUnknown_var> instances, edges;
    std::vector<PLMIOmbVirtualObjectDescriptor_var> descriptors;
    KyrIAnnAnnotationSet_var set;
    KyrIAnnAssFactory_var factory;
};
