-- Logins: name, password hash ("pbkdf2-sha256$iterations$salt$hash", never the password
-- itself) and the rights as one "0"/"1" per right, tied to an employee's tb_Pessoa row. Beside
-- the own password, the hash of a one-time password (a new login's first one, or one sent by
-- e-mail) and the local time it expires at ("yyyy-MM-dd HH:mm:ss"; NULL: when used).
CREATE TABLE tb_LoginAcesso (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    funcionarioID INTEGER,
    usuarioAcesso TEXT,
    senhaAcesso TEXT,
    permissoesAcesso TEXT,
    senhaTemporaria TEXT,
    validadeSenhaTemporaria TEXT
);
CREATE INDEX ix_LoginAcesso_funcionarioID ON tb_LoginAcesso (funcionarioID);
CREATE INDEX ix_LoginAcesso_usuarioAcesso ON tb_LoginAcesso (usuarioAcesso);

-- Who is the AdminMaster: the newest row counts.
CREATE TABLE tb_AdminMaster (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pessoaID INTEGER NOT NULL
);
CREATE INDEX ix_AdminMaster_pessoaID ON tb_AdminMaster (pessoaID);
