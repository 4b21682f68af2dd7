// A topological body of the geometric modeler: its cells by dimension, and which faces each edge bounds.
#pragma once
#include "KyrLists.h"
#include "KyrSmartPtr.h"

extern const KyrIID IID_KyrBody;

class KyrBody : public virtual KyrBaseUnknown {
    KyrDeclareInterface;

public:
    // The body's cells of the dimension (0 vertices, 1 edges, 2 faces; 65535 all of them, vertices, edges then
    // faces), in the order they were added (emptied first). S_OK.
    virtual HRESULT GetAllCells(KyrListValKyrBaseUnknown_var& cells, int dimension) = 0;
    // The faces of the body the edge bounds, emptied first: S_OK with at least one; E_FAIL for an edge of another
    // body or one bounding none.
    virtual HRESULT GetAdjacentFaces(KyrBaseUnknown* edge, KyrListValKyrBaseUnknown_var& faces) = 0;
};
typedef KyrSmartPtr<KyrBody> KyrBody_var;

// The stand-in's body: the faces and edges a test adds, an edge bounding the faces it is added with.
class KyrScriptedBody : public KyrBody {
    KyrDeclareClass;

public:
    void* QueryOwnInterface(const KyrIID& iid) override;
    HRESULT GetAllCells(KyrListValKyrBaseUnknown_var& cells, int dimension) override;
    HRESULT GetAdjacentFaces(KyrBaseUnknown* edge, KyrListValKyrBaseUnknown_var& faces) override;

    void AddFace(KyrBaseUnknown* face);
    void AddVertex(KyrBaseUnknown* vertex);
    // An edge bounding the faces (added to the body when not yet in it).
    void AddEdge(KyrBaseUnknown* edge, const KyrListValKyrBaseUnknown_var& faces);

private:
    KyrListValKyrBaseUnknown_var _faces, _vertices;
    struct Edge {
        KyrBaseUnknown_var edge;
        KyrListValKyrBaseUnknown_var faces;
    };
    std::vector<Edge> _edges;
};
