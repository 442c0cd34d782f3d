#include "platform/storage/keyring.h"

#include <libsecret/secret.h>

namespace palace::keyring {

namespace {

const SecretSchema schema{"game.palace.Secret", SECRET_SCHEMA_NONE, {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

std::optional<std::string> lookUp(const std::string& name) {
    gchar* const found = secret_password_lookup_sync(&schema, nullptr, nullptr, "name", name.c_str(), nullptr);
    if (!found) return {};
    std::string secret{found};
    secret_password_free(found);
    return secret;
}

bool store(const std::string& name, const std::string& secret) {
    return secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Palace", secret.c_str(), nullptr, nullptr,
                                      "name", name.c_str(), nullptr);
}

void clear(const std::string& name) {
    secret_password_clear_sync(&schema, nullptr, nullptr, "name", name.c_str(), nullptr);
}

}  // namespace palace::keyring
