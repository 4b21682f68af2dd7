// The extension lines of a dimension until they are built: the lines early object answers their three points,
// read and written in the "DimMath" slots they are stored in (ExtLinePt1, ExtLinePt2, ExtLinePtC).
#pragma once

namespace TestExtensionLines {
// Makes the session's lines early objects answer the extension-line interface.
void Attach();
}  // namespace TestExtensionLines
