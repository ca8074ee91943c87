-- A one-time password is kept beside the login's own password, with the time it expires at.
-- Logins that still have the old default password keep it: it lets them in once more, to
-- choose a password of their own.
ALTER TABLE tb_LoginAcesso ADD COLUMN senhaTemporaria TEXT;
ALTER TABLE tb_LoginAcesso ADD COLUMN validadeSenhaTemporaria TEXT;
