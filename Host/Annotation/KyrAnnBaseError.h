// The error the annotation modeler raises when an annotation cannot be pasted: its message and where it was raised.
#pragma once
#include <string>

#include "KyrError.h"

class KyrAnnBaseError : public KyrError {
public:
    KyrAnnBaseError(const char* message, const char* file, int line)
        : KyrError(message, "AnnBaseError", "KyrAnnotation"), _file(file ? file : ""), _line(line) {}
    const char* ErrorClass() const override { return "KyrAnnBaseError"; }
    const std::string& GetFile() const { return _file; }
    int GetLine() const { return _line; }

    // Raises a new error with the message, from the source file and line.
    [[noreturn]] static void Raise(const char* message, const char* file, int line) {
        KyrError::ThrowSmartPtr(new KyrAnnBaseError(message, file, line));
    }

private:
    std::string _file;
    int _line;
};
