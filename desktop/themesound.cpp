#include "desktop/themesound.h"

#include <dlfcn.h>

#include <cstdint>

namespace {

// The few entry points of libcanberra's stable C interface the game uses,
// looked up at run time. Each returns 0 for success, a negative error code
// otherwise; the property lists are name, value pairs ended by a null.
struct Canberra {
    int (*create)(ca_context **context) = nullptr;
    int (*changeProps)(ca_context *context, ...) = nullptr;
    int (*play)(ca_context *context, std::uint32_t id, ...) = nullptr;
    int (*destroy)(ca_context *context) = nullptr;

    // Loaded once and kept for the life of the program: the sound server's
    // client library it pulls in keeps threads of its own.
    static const Canberra *load()
    {
        static const Canberra loaded = [] {
            Canberra api;
            void *library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return api;
            api.create = reinterpret_cast<decltype(create)>(dlsym(library, "ca_context_create"));
            api.changeProps = reinterpret_cast<decltype(changeProps)>(dlsym(library, "ca_context_change_props"));
            api.play = reinterpret_cast<decltype(play)>(dlsym(library, "ca_context_play"));
            api.destroy = reinterpret_cast<decltype(destroy)>(dlsym(library, "ca_context_destroy"));
            return api;
        }();
        const bool complete = loaded.create && loaded.changeProps && loaded.play && loaded.destroy;
        return complete ? &loaded : nullptr;
    }
};

} // namespace

ThemeSound::ThemeSound(std::string eventId, std::string applicationName, std::string applicationId)
    : m_eventId(std::move(eventId)), m_applicationName(std::move(applicationName)),
      m_applicationId(std::move(applicationId))
{
}

ThemeSound::~ThemeSound()
{
    if (m_context)
        Canberra::load()->destroy(m_context);
}

bool ThemeSound::open()
{
    if (m_context)
        return true;
    const Canberra *canberra = Canberra::load();
    if (!canberra)
        return false;
    if (canberra->create(&m_context) != 0) {
        m_context = nullptr;
        return false;
    }
    canberra->changeProps(m_context, "application.name", m_applicationName.c_str(),
                          "application.id", m_applicationId.c_str(), nullptr);
    return true;
}

bool ThemeSound::play()
{
    // The context connects to the sound server on its first play, and again
    // on a later one if the server was not there.
    return open()
        && Canberra::load()->play(m_context, 0, "event.id", m_eventId.c_str(), nullptr) == 0;
}
