/*
 * Makes both clients from the platform's parts and lends the platform plain pointers to them,
 * while ownership stays here.
 */
#include "host/online/online_clients.h"

#include "host/online/service_backend.h"
#include "host/online/service_social.h"

OnlineClients::OnlineClients(Platform& platform)
    : backend_(std::make_unique<ServiceBackend>(platform.http, platform.settings, platform.device)),
      social_(std::make_unique<ServiceSocial>(platform.http, platform.settings, platform.device,
                                              platform.store)) {
  platform.backend = backend_.get();
  platform.social = social_.get();
}

// Defined here because unique_ptr needs the complete client types to delete them.
OnlineClients::~OnlineClients() = default;

void OnlineClients::Update() {
  backend_->Update();
  social_->Update();
}
