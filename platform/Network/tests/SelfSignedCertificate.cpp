#include "SelfSignedCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace {
void addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are the same certificate here, since it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error("certificate extension refused");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(extension);
}
}  // namespace

SelfSignedCertificate::SelfSignedCertificate() : key_(EVP_EC_gen("P-256")), certificate_(X509_new()) {
    if (!key_ || !certificate_) throw std::runtime_error("OpenSSL could not make a key or certificate");
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
    // Starting an hour back tolerates a clock that runs slightly behind; the validity spans 25
    // hours in all.
    X509_gmtime_adj(X509_getm_notBefore(certificate_), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate_), 24 * 3600);
    X509_set_pubkey(certificate_, key_);
    X509_NAME* name = X509_get_subject_name(certificate_);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate_, name);
    addExtension(certificate_, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate_, NID_subject_alt_name, "IP:127.0.0.1");
    if (X509_sign(certificate_, key_, EVP_sha256()) == 0) throw std::runtime_error("certificate signing failed");
}

SelfSignedCertificate::~SelfSignedCertificate() {
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

void SelfSignedCertificate::writePEM(const std::filesystem::path& file) const {
    std::FILE* stream = std::fopen(file.c_str(), "w");
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    PEM_write_X509(stream, certificate_);
    std::fclose(stream);
}
