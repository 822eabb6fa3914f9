# A local SMTP server for the e-mail tests: plain, STARTTLS or TLS from the first byte, with an
# optional required login. Each message is stored as N.eml (the data) and N.env (the envelope's
# sender and recipients, one a line) and N.peer (the client's address and port, which tells the
# connection apart) in --out; every login attempt is appended to auth.log there.
# Prints "READY <port>" once it listens on 127.0.0.1 and stops when its standard input closes.
import sys, os, ssl, socket, time, argparse
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult
p = argparse.ArgumentParser()
p.add_argument('--mode', default='plain')
p.add_argument('--cert'); p.add_argument('--key'); p.add_argument('--out')
p.add_argument('--auth', action='store_true')
a = p.parse_args()
class H:
    n = 0
    async def handle_DATA(self, server, session, envelope):
        H.n += 1
        with open(os.path.join(a.out, '%d.eml' % H.n), 'wb') as f:
            f.write(envelope.original_content)
        with open(os.path.join(a.out, '%d.env' % H.n), 'w') as f:
            f.write(envelope.mail_from + '\n' + '\n'.join(envelope.rcpt_tos) + '\n')
        with open(os.path.join(a.out, '%d.peer' % H.n), 'w') as f:
            f.write('%s %s\n' % tuple(session.peer[:2]))
        return '250 OK'
def auth(server, session, envelope, mechanism, data):
    with open(os.path.join(a.out, 'auth.log'), 'a') as f:
        f.write('%s %s %s\n' % (mechanism, data.login.decode(), data.password.decode()))
    return AuthResult(success=True)
s = socket.socket(); s.bind(('127.0.0.1', 0)); port = s.getsockname()[1]; s.close()
ctx = None
if a.mode in ('starttls', 'tls'):
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH); ctx.load_cert_chain(a.cert, a.key)
kw = dict(authenticator=auth, auth_require_tls=True, auth_required=a.auth)
if a.mode == 'starttls':
    kw['tls_context'] = ctx; kw['require_starttls'] = False
c = Controller(H(), hostname='127.0.0.1', port=port, ssl_context=ctx if a.mode == 'tls' else None, server_kwargs=kw)
c.start()
print('READY %d' % port, flush=True)
sys.stdin.read()
c.stop()
