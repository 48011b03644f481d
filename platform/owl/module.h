// TModule: a module of the program (the program itself, or a library) and the instance handle
// through which its resources are found.
#pragma once

#include <string>

#include "platform/base/wintypes.h"

class TModule {
public:
    // A module of the given name; a null instance takes the named module's instance.
    explicit TModule(const char* name, HINSTANCE instance = HINSTANCE());
    virtual ~TModule() = default;
    TModule(const TModule&) = delete;
    TModule& operator=(const TModule&) = delete;

    const char* GetName() const { return name_.c_str(); }
    HINSTANCE GetInstance() const { return instance_; }
    operator HINSTANCE() const { return instance_; }

private:
    std::string name_;
    HINSTANCE instance_;
};
