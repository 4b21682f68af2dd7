// The picture of a drawn representation: its graphic primitives written to SVG in their order, the way a user
// looks at a display. Lines are polylines, elliptic and circle arcs path arcs, polygons filled (blanking
// patches, the polygons of visual priority 27 or 31, in white), texts at their anchor with their height and
// angle. Colours come from the attribute sets, stroke widths from their thickness numbers (millimetres of the
// host's thickness table), and y points up. Primitives carrying the do-not-draw mark are left out.
#pragma once
#include <iosfwd>
#include <vector>

class Kyr2DCustomRep;

namespace SvgPicture {
// Writes the representation as one SVG document; a null representation writes an empty picture.
void Write(const Kyr2DCustomRep* rep, std::ostream& out);
// Writes the representations, in order, as one SVG document; answers the number of elements written.
int Write(const std::vector<const Kyr2DCustomRep*>& reps, std::ostream& out);
}  // namespace SvgPicture
