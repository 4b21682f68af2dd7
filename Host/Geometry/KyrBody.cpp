/*
 * Keeps a body's faces, vertices and edges in lists filled by the Add methods, and answers from
 * them which cells exist and which faces an edge bounds. Cells are told apart by their
 * implementation object, so two interface pointers to one object count as the same cell. Edges
 * come in through AddEdge, which also enters their faces in the body.
 */
#include "KyrBody.h"

const KyrIID IID_KyrBody = {0x5a1c93d2, 0x4e07, 0x4b8f, {0x91, 0x3a, 0x2c, 0x77, 0xe0, 0x15, 0x6b, 0x48}};
KyrImplementInterface(KyrBody, IID_KyrBody);
KyrImplementClass(KyrScriptedBody, Implementation, KyrBaseUnknown, KyrNull);

namespace {
// A null matches nothing, not even another null.
bool Same(KyrBaseUnknown* first, KyrBaseUnknown* second) {
    return first && second && first->GetImpl() == second->GetImpl();
}
}  // namespace

void* KyrScriptedBody::QueryOwnInterface(const KyrIID& iid) {
    if (iid == IID_KyrBody) return static_cast<KyrBody*>(this);
    return KyrBaseUnknown::QueryOwnInterface(iid);
}

HRESULT KyrScriptedBody::GetAllCells(KyrListValKyrBaseUnknown_var& cells, int dimension) {
    // A dimension not tested below, such as 3, leaves this list empty and still yields S_OK.
    cells = KyrListValKyrBaseUnknown_var();
    if (dimension == 0 || dimension == 65535) cells.Append(_vertices);
    if (dimension == 1 || dimension == 65535)
        for (const Edge& edge : _edges) cells.Append(edge.edge);
    if (dimension == 2 || dimension == 65535) cells.Append(_faces);
    return S_OK;
}

HRESULT KyrScriptedBody::GetAdjacentFaces(KyrBaseUnknown* edge, KyrListValKyrBaseUnknown_var& faces) {
    faces = KyrListValKyrBaseUnknown_var();
    for (const Edge& known : _edges)
        if (Same(known.edge.get(), edge)) faces = known.faces;
    return faces.Size() > 0 ? S_OK : E_FAIL;
}

void KyrScriptedBody::AddFace(KyrBaseUnknown* face) {
    for (int i = 1; i <= _faces.Size(); ++i)
        if (Same(_faces[i].get(), face)) return;
    _faces.Append(KyrBaseUnknown_var(face));
}

void KyrScriptedBody::AddVertex(KyrBaseUnknown* vertex) {
    for (int i = 1; i <= _vertices.Size(); ++i)
        if (Same(_vertices[i].get(), vertex)) return;
    _vertices.Append(KyrBaseUnknown_var(vertex));
}

void KyrScriptedBody::AddEdge(KyrBaseUnknown* edge, const KyrListValKyrBaseUnknown_var& faces) {
    // A face met first through its edge thereby becomes a cell of dimension 2 as well; AddFace
    // skips those already listed.
    for (int i = 1; i <= faces.Size(); ++i) AddFace(faces[i].get());
    for (Edge& known : _edges)
        if (Same(known.edge.get(), edge)) {
            // An edge added with face A and later with face B stays one cell and bounds both.
            known.faces.Append(faces);
            return;
        }
    _edges.push_back({KyrBaseUnknown_var(edge), faces});
}
