/*
 * Passes typed reads and writes on to the engine's preference store. Reads go straight through,
 * while the three writes share one helper that turns an exception into a false result.
 */
#include "framework/core/preferences.h"

#include <exception>

#include "engine/platform/prefs.h"

namespace KorvoEngine {

using namespace Engine;

namespace {

// `Value` is deduced from both the function pointer and the argument, so the two must agree
// exactly. Exceptions outside `std::exception` still reach the caller.
template <class Value>
bool TryWrite(void (*write)(std::string_view, Value), std::string_view name, Value value) {
    try {
        // True means only that the call returned without throwing.
        write(name, value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string CPreferences::GetString(std::string_view name, std::string_view defaultValue) {
    return Prefs::GetString(name, defaultValue);
}

int CPreferences::GetInt(std::string_view name, int defaultValue) {
    return Prefs::GetInt(name, defaultValue);
}

float CPreferences::GetFloat(std::string_view name, float defaultValue) {
    return Prefs::GetFloat(name, defaultValue);
}

bool CPreferences::SetString(std::string_view name, std::string_view text) {
    return TryWrite(Prefs::SetString, name, text);
}

bool CPreferences::SetInt(std::string_view name, int value) {
    return TryWrite(Prefs::SetInt, name, value);
}

bool CPreferences::SetFloat(std::string_view name, float value) {
    return TryWrite(Prefs::SetFloat, name, value);
}

void CPreferences::Save() {
    Prefs::Flush();
}

}  // namespace KorvoEngine
