#pragma once
// What the plan tabs use of the scheme-search window "Vorlix-方案搜索".

// Window.load of SchemeSearchWindow: not modal, no owner; its created handler sets
// schemeSearchOpen.
void loadSchemeSearchWindow();
