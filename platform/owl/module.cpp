/*
 * Ties a module's name to the instance handle used for its resources.
 */
#include "platform/owl/module.h"

#include "platform/resource/module_resources.h"

// name_ is declared before instance_, so the lookup sees an initialised name.
TModule::TModule(const char* name, HINSTANCE instance)
    : name_(name != nullptr ? name : ""),
      instance_(instance ? instance : platform::resource::ModuleInstance(name_))
{
}
