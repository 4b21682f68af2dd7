// The host's decoding of a pick on a dimension drawn by the host itself.
#pragma once

class KyrPickPath;

namespace ann::dim {
// Answers the scripted selection code (0 unless a test set one); calls are counted.
int DecodeDimPickPath(KyrPickPath* path);
void SetDecodeDimPickPathAnswer(int answer);
int DecodeDimPickPathCalls();
}  // namespace ann::dim
