/*
 * Asks the desktop portal for one picture file and turns its asynchronous reply into a blocking
 * call. `ask` gives its thread a main context, checks on the session bus that a portal can answer,
 * opens the chooser and turns the context until `onAnswer` has filled the `Call`. `readReply` then
 * sorts the result into a file, a closed chooser or no chooser. `cancel` reaches all these steps
 * through the one cancellable they share.
 */
#include "platform/photos/file_chooser.h"

#include <memory>

#include <gio/gio.h>
#include <libportal/portal.h>

namespace palace {

namespace {

constexpr const char* portalName = "org.freedesktop.portal.Desktop";
// Applies to each bus call; `portalIsThere` makes up to two, so it may block for about 6 seconds.
constexpr int busTimeoutMs = 3000;
/// In the portal's filters, 1 names a MIME type.
constexpr guint32 byMimeType = 1;

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* pointer) const {
        if (pointer) Free(pointer);
    }
};
using ErrorPtr = std::unique_ptr<GError, Deleter<GError, g_error_free>>;
using VariantPtr = std::unique_ptr<GVariant, Deleter<GVariant, g_variant_unref>>;

/// Whether the portal runs on the bus, or would be started by it.
bool portalIsThere(GDBusConnection* bus, GCancellable* cancellable) {
    // A failed call, a timeout or a reply of another type comes back as null, and the cause is
    // dropped.
    const auto askBus = [&](const char* method, GVariant* arguments, const char* replyType) {
        return VariantPtr{g_dbus_connection_call_sync(
            bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, arguments,
            G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, busTimeoutMs, cancellable, nullptr)};
    };
    if (const VariantPtr owned = askBus("NameHasOwner", g_variant_new("(s)", portalName), "(b)")) {
        gboolean hasOwner = FALSE;
        g_variant_get(owned.get(), "(b)", &hasOwner);
        if (hasOwner) return true;
    }
    // Reached when nobody owns the name or the first call failed: a portal that is not running yet
    // still counts if the bus can start it.
    const VariantPtr activatable = askBus("ListActivatableNames", nullptr, "(as)");
    if (!activatable) return false;
    // Only the array is freed here. The strings belong to `activatable`, which must outlive it.
    g_autofree const gchar** names = nullptr;
    g_variant_get(activatable.get(), "(^a&s)", &names);
    for (const gchar** name = names; name && *name; ++name) {
        if (g_str_equal(*name, portalName)) return true;
    }
    return false;
}

GVariant* pictureFilters(const std::string& title) {
    GVariantBuilder types;
    g_variant_builder_init(&types, G_VARIANT_TYPE("a(us)"));
    g_variant_builder_add(&types, "(us)", byMimeType, "image/png");
    g_variant_builder_add(&types, "(us)", byMimeType, "image/jpeg");
    GVariantBuilder filters;
    g_variant_builder_init(&filters, G_VARIANT_TYPE("a(sa(us))"));
    // Adding `types` also ends that builder, so it gets no end call of its own. The result is one
    // filter, named by the title, that holds both MIME types.
    g_variant_builder_add(&filters, "(sa(us))", title.c_str(), &types);
    return g_variant_builder_end(&filters);
}

struct Call {
    bool done = false;
    VariantPtr reply;
    ErrorPtr error;
};

// Runs inside the context iteration in `ask`, on the same thread, so `Call` needs no lock.
void onAnswer(GObject* portal, GAsyncResult* result, gpointer data) {
    Call& call = *static_cast<Call*>(data);
    GError* error = nullptr;
    call.reply.reset(xdp_portal_open_file_finish(XDP_PORTAL(portal), result, &error));
    call.error.reset(error);
    call.done = true;
}

ChooserAnswer readReply(const Call& call) {
    if (!call.reply) {
        // Closed by the player, it leaves the screen as it was; one that could not be shown is no chooser at all.
        return {.unanswered = !g_error_matches(call.error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)};
    }
    g_autofree const gchar** uris = nullptr;
    // Only the first address is used. A reply without one counts as a closed chooser, not as an
    // unanswered question.
    if (!g_variant_lookup(call.reply.get(), "uris", "^a&s", &uris) || !uris || !uris[0]) return {};
    // Undoes the escapes, so that `a%20b.png` becomes `a b.png`. An address that is no local file
    // gives null.
    g_autofree gchar* file = g_filename_from_uri(uris[0], nullptr, nullptr);
    if (!file) return {};
    return {.file = std::filesystem::path{file}};
}

}  // namespace

// Made with the object rather than in `ask`, so a `cancel` that comes before `ask` still takes
// effect.
ChooserQuestion::ChooserQuestion() : cancellable_(g_cancellable_new()) {}

ChooserQuestion::~ChooserQuestion() {
    g_object_unref(static_cast<GCancellable*>(cancellable_));
}

void ChooserQuestion::cancel() {
    g_cancellable_cancel(static_cast<GCancellable*>(cancellable_));
}

ChooserAnswer ChooserQuestion::ask(const std::string& title) {
    auto* const cancellable = static_cast<GCancellable*>(cancellable_);
    // The portal's signals come to the thread's own context, which this loop turns until the answer.
    GMainContext* const context = g_main_context_new();
    // Must come before the portal object is made, since signals are delivered to the context that
    // is the thread's default when they are subscribed to.
    g_main_context_push_thread_default(context);
    // Stands when there is no bus or no portal; only a finished call replaces it.
    ChooserAnswer answer{.unanswered = true};
    if (GDBusConnection* const bus = g_bus_get_sync(G_BUS_TYPE_SESSION, cancellable, nullptr)) {
        if (portalIsThere(bus, cancellable)) {
            XdpPortal* const portal = xdp_portal_new();
            // `onAnswer` writes into this local, so the loop below must not be left before `done`
            // is set.
            Call call;
            xdp_portal_open_file(portal, nullptr, title.c_str(), pictureFilters(title), nullptr, nullptr,
                                 XDP_OPEN_FILE_FLAG_NONE, cancellable, onAnswer, &call);
            while (!call.done) g_main_context_iteration(context, TRUE);
            answer = readReply(call);
            g_object_unref(portal);
        }
        g_object_unref(bus);
    }
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
    return answer;
}

}  // namespace palace
