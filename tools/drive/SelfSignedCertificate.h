#pragma once

#include <filesystem>

/// The key that a certificate is made with. RSA allows every kind of key exchange, as an operator's usually does.
enum class CertificateKey { RSA, EC };

/// Writes one PEM file with a certificate for "localhost", signed by its own key and good for an hour either side of
/// now, and that key, for a server on the loopback.
void WriteSelfSignedCertificate(const std::filesystem::path& path, CertificateKey kind);
