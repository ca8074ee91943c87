#pragma once

#include "platform/Database.h"

#include <QObject>

// Holder of the components the whole system shares by name. Lives until the process ends.
class TdtmPrincipal : public QObject
{
    Q_OBJECT
public:
    explicit TdtmPrincipal(QObject *parent = nullptr);
    ~TdtmPrincipal() override;

    // The database component; registered as "BD" by TConexaoBD::ConectarBD.
    Database AbsBaseDados;
};

// Created on first use (the entry sequence creates it first of all).
TdtmPrincipal &dtmPrincipal();
