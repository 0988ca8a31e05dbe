#include "desktop/caretsettings.h"

// No Qt header here: Qt's keyword macros clash with GLib's headers.
#include <gio/gio.h>

namespace {

constexpr const char *InterfaceSettings = "org.gnome.desktop.interface";

} // namespace

CaretSettings caretSettingsOfTheDesktop()
{
    // Looked up first: GSettings ends the program on a schema it cannot find.
    GSettingsSchemaSource *const schemas = g_settings_schema_source_get_default();
    GSettingsSchema *const schema =
        schemas ? g_settings_schema_source_lookup(schemas, InterfaceSettings, TRUE) : nullptr;
    if (!schema)
        return {};
    const auto has = [schema](const char *key) { return g_settings_schema_has_key(schema, key) != FALSE; };
    GSettings *const settings = g_settings_new_full(schema, nullptr, nullptr);
    CaretSettings caret;
    if (has("cursor-blink"))
        caret.blinks = g_settings_get_boolean(settings, "cursor-blink") != FALSE;
    if (has("cursor-blink-timeout"))
        caret.timeoutSeconds = g_settings_get_int(settings, "cursor-blink-timeout");
    if (has("cursor-blink-time")) {
        if (GVariant *const set = g_settings_get_user_value(settings, "cursor-blink-time")) {
            caret.blinkTimeMs = g_variant_get_int32(set);
            g_variant_unref(set);
        }
    }
    g_object_unref(settings);
    g_settings_schema_unref(schema);
    return caret;
}
