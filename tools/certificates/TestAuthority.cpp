/*
 * Makes a certificate authority in memory and issues server certificates signed by it, using
 * OpenSSL. The constructor creates a key and a self-signed CA certificate; issue() makes a new key
 * and certificate for the given hosts, signs it with the CA's key and writes both as PEM. Both
 * paths share unsignedCertificate() for the basic fields and then add issuer name and extensions
 * before signing, since the signature covers everything set until then. Failures at the checked
 * steps are thrown as exceptions.
 */
#include "TestAuthority.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>

#include <cstdio>
#include <stdexcept>

namespace standin {

namespace {

constexpr long secondsPerHour = 3600;

struct KeyFree {
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509 *certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

Key freshKey() {
    Key key(EVP_EC_gen("P-256"));
    if (!key) throw std::runtime_error("OpenSSL could not make a key");
    return key;
}

// Builds the extension from OpenSSL's text form. The context names both certificates because key
// identifiers are derived from them: the subject's from its own public key, which must be set by
// then, the authority's from the issuer.
void addExtension(X509 *certificate, X509 *issuer, int nid, const std::string &value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension) throw std::runtime_error("OpenSSL refused the certificate extension " + value);
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}

// True only for dotted IPv4; other text, IPv6 included, is treated as a DNS name.
bool isAddress(const std::string &host) {
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

std::string subjectAlternativeNames(const std::vector<std::string> &hosts) {
    std::string names;
    for (const auto &host : hosts) names += (names.empty() ? "" : ",") + std::string(isAddress(host) ? "IP:" : "DNS:") + host;
    return names;
}

// Fills in all but the issuer, extensions and signature, which the callers add. The hours count
// from now: -1 sets a start 3600 seconds ago.
Certificate unsignedCertificate(const std::string &commonName, EVP_PKEY *key, long serial, long fromHours,
                                long untilHours) {
    Certificate certificate(X509_new());
    if (!certificate) throw std::runtime_error("OpenSSL could not make a certificate");
    // The field counts from zero, so 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), fromHours * secondsPerHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), untilHours * secondsPerHour);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char *>(commonName.c_str()), -1, -1, 0);
    return certificate;
}

// Replaces the file with what `write` puts out; `write` returns 1 on success, as OpenSSL's PEM
// writers do.
template <class Write>
void writePEM(const std::filesystem::path &file, Write write) {
    std::FILE *stream = std::fopen(file.c_str(), "w");
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    const bool written = write(stream) == 1;
    // Buffered data may reach the disk only on closing, so a failed close counts as a failed
    // write. The stream is closed even when writing failed.
    const bool closed = std::fclose(stream) == 0;
    if (!written || !closed) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

struct TestAuthority::Keys {
    Key key = freshKey();
    Certificate certificate;
    // The CA's own certificate has serial 1, so the first one issued gets 2. Mutable because
    // issue() is const yet must not repeat a serial.
    mutable long lastSerial = 1;
};

TestAuthority::TestAuthority(const std::string &commonName) : keys_(std::make_unique<Keys>()) {
    auto &keys = *keys_;
    keys.certificate = unsignedCertificate(commonName, keys.key.get(), 1, -1, 24);
    X509 *certificate = keys.certificate.get();
    // Issuer and subject are the same name, as in any self-signed root.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    addExtension(certificate, certificate, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate, certificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    // issue() relies on this identifier: its authority key identifier is copied from here.
    addExtension(certificate, certificate, NID_subject_key_identifier, "hash");
    if (X509_sign(certificate, keys.key.get(), EVP_sha256()) == 0) throw std::runtime_error("CA signing failed");
}

TestAuthority::~TestAuthority() = default;

void TestAuthority::writeCertificate(const std::filesystem::path &file) const {
    writePEM(file, [&](std::FILE *stream) { return PEM_write_X509(stream, keys_->certificate.get()); });
}

TlsFiles TestAuthority::issue(const CertificateTerms &terms, const std::filesystem::path &folder,
                              const std::string &stem) const {
    // The first host becomes the common name below, so an empty list has to be turned away first.
    if (terms.hosts.empty()) throw std::invalid_argument("a server certificate names at least one host");
    const Key key = freshKey();
    const Certificate certificate =
        unsignedCertificate(terms.hosts.front(), key.get(), ++keys_->lastSerial, terms.validFromHours,
                            terms.validUntilHours);
    X509 *issuer = keys_->certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(issuer));
    addExtension(certificate.get(), issuer, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate.get(), issuer, NID_ext_key_usage, "serverAuth");
    // With "always", OpenSSL reports an error if the issuer has no key identifier to copy.
    addExtension(certificate.get(), issuer, NID_authority_key_identifier, "keyid:always");
    addExtension(certificate.get(), issuer, NID_subject_alt_name, subjectAlternativeNames(terms.hosts));
    // Signed with the authority's key, not the new one, whose public half is already in the
    // certificate.
    if (X509_sign(certificate.get(), keys_->key.get(), EVP_sha256()) == 0) {
        throw std::runtime_error("certificate signing failed");
    }
    const TlsFiles files{(folder / (stem + ".crt")).string(), (folder / (stem + ".key")).string()};
    writePEM(files.certificateFile, [&](std::FILE *stream) { return PEM_write_X509(stream, certificate.get()); });
    // No cipher or passphrase is given, so the key is written as plain PEM that a server can load
    // without a prompt.
    writePEM(files.keyFile, [&](std::FILE *stream) {
        return PEM_write_PrivateKey(stream, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    return files;
}

// For "example.test" this gives 12 names: the domain, s1.example.test to s10.example.test, and the
// loopback address. The domain comes first, so a certificate issued for the list takes it as its
// common name.
std::vector<std::string> standinHostNames(const std::string &domain) {
    std::vector<std::string> hosts{domain};
    for (int index = 1; index <= 10; ++index) hosts.push_back("s" + std::to_string(index) + "." + domain);
    hosts.push_back("127.0.0.1");
    return hosts;
}

}  // namespace standin
