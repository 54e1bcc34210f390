/*
 * Each catcher pushes KeepFailure with its own string as user data and pops it when destroyed, so
 * nested catchers must end in reverse order.
 */
#include "layers/GdalErrors.h"

#include <cpl_error.h>

namespace {

void CPL_STDCALL KeepFailure(CPLErr level, CPLErrorNum, const char* message)
{
    auto* reason = static_cast<std::string*>(CPLGetErrorHandlerUserData());
    if (level >= CE_Failure && reason->empty() && message)
        *reason = message;
}

} // namespace

CGdalErrorCatcher::CGdalErrorCatcher()
{
    CPLPushErrorHandlerEx(KeepFailure, &m_reason);
}

CGdalErrorCatcher::~CGdalErrorCatcher()
{
    CPLPopErrorHandler();
}
