// A throwaway certificate authority and server certificates it signs, made with OpenSSL when a
// test runs, so that HTTPS is tested against a real chain without a key ever being kept in the
// repository. The authority's certificate is written as a PEM file, the form in which an HTTP
// client is told whom to trust.
//
//   TestCertificates pki;
//   ASSERT_TRUE(pki.WriteAuthority(folder / "ca.pem"));
//   TestCertificates::Server local = pki.Sign({"IP:127.0.0.1", "DNS:localhost"});
//   LocalHttpServer tls(local.certificate.get(), local.key.get());
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hexfit::test {

class TestCertificates {
 public:
  struct FreeKey {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  };
  struct FreeCertificate {
    void operator()(X509* certificate) const { X509_free(certificate); }
  };
  using Key = std::unique_ptr<EVP_PKEY, FreeKey>;
  using Certificate = std::unique_ptr<X509, FreeCertificate>;

  struct Server {
    Key key;
    Certificate certificate;  // null when it could not be made
  };

  // A fresh authority ("Hexfit Test CA"); check Valid().
  TestCertificates() : key_(NewKey()) {
    if (key_) authority_ = Make(key_.get(), "Hexfit Test CA", {}, nullptr);
  }

  bool Valid() const { return authority_ != nullptr; }

  // Writes the authority's certificate to `file` as PEM.
  bool WriteAuthority(const std::filesystem::path& file) const {
    if (!authority_) return false;
    FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) return false;
    const bool written = PEM_write_X509(out, authority_.get()) == 1;
    return std::fclose(out) == 0 && written;
  }

  // A server certificate valid for `names` ("IP:127.0.0.1", "DNS:localhost"), signed by the
  // authority.
  Server Sign(const std::vector<std::string>& names) const {
    Server server{NewKey(), nullptr};
    if (authority_ && server.key) {
      server.certificate = Make(server.key.get(), "Hexfit Test Server", names, authority_.get());
    }
    return server;
  }

 private:
  static Key NewKey() { return Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")); }

  static bool AddExtension(X509* certificate, X509V3_CTX& context, int nid,
                           const std::string& value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (extension == nullptr) return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
  }

  // Self-signed (the authority) when `issuer` is null, else signed by the authority's key.
  Certificate Make(EVP_PKEY* key, const std::string& commonName,
                   const std::vector<std::string>& names, X509* issuer) const {
    Certificate certificate(X509_new());
    X509* c = certificate.get();
    if (c == nullptr) return nullptr;
    static long serial = 1;
    bool ok = X509_set_version(c, 2) == 1 &&
              ASN1_INTEGER_set(X509_get_serialNumber(c), serial++) == 1 &&
              X509_gmtime_adj(X509_getm_notBefore(c), -60 * 60) != nullptr &&
              X509_gmtime_adj(X509_getm_notAfter(c), 24 * 60 * 60) != nullptr &&
              X509_set_pubkey(c, key) == 1 &&
              X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_UTF8,
                                         reinterpret_cast<const unsigned char*>(commonName.c_str()),
                                         -1, -1, 0) == 1 &&
              X509_set_issuer_name(c, X509_get_subject_name(issuer ? issuer : c)) == 1;
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer ? issuer : c, c, nullptr, nullptr, 0);
    const bool authority = issuer == nullptr;
    ok = ok &&
         AddExtension(c, context, NID_basic_constraints,
                      authority ? "critical,CA:TRUE" : "critical,CA:FALSE") &&
         AddExtension(c, context, NID_key_usage,
                      authority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature") &&
         AddExtension(c, context, NID_subject_key_identifier, "hash") &&
         AddExtension(c, context, NID_authority_key_identifier, "keyid:always");
    if (!authority) {
      std::string altNames;
      for (const std::string& name : names) altNames += (altNames.empty() ? "" : ",") + name;
      ok = ok && AddExtension(c, context, NID_ext_key_usage, "serverAuth") &&
           (names.empty() || AddExtension(c, context, NID_subject_alt_name, altNames));
    }
    ok = ok && X509_sign(c, authority ? key : key_.get(), EVP_sha256()) > 0;
    return ok ? std::move(certificate) : nullptr;
  }

  Key key_;
  Certificate authority_;
};

}  // namespace hexfit::test
